/*
 * Keeps the popup's camera framed on the hero while the popup is on. Turning on enables the camera
 * and hides the enemy's meshes and shadow; turning off undoes both. Framing is repeated after each
 * update, so it follows changes of the screen, the drop zone and the hero's position.
 */
#include "content/dressing/dressing_view.h"

#include <algorithm>
#include <cmath>

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_screen.h"

namespace content {

using platform::SceneObject;

void DressingView::OnTurnOn() {
  if (_camera) _camera->setEnabled(true);
  HideEnemy();
  Frame();
}

void DressingView::OnTurnOff() {
  if (_camera) _camera->setEnabled(false);
  ShowEnemy();
  _lookedAgain = false;
}

void DressingView::AfterUpdate() {
  if (!_lookedAgain) HideEnemy();
  _lookedAgain = true;
  Frame();
}

void DressingView::Frame() {
  platform::VirtualCamera* camera = _camera.get();
  SceneObject* hero = _hero.get();
  platform::ui::RectLayout* zone = _zone.get();
  if (!camera || !hero || !zone || !_aim) return;
  glm::vec2 screen = platform::Screen::size();
  glm::vec2 low(1e9f), high(-1e9f);
  for (glm::vec2 corner : zone->GetInterfaceCorners()) {
    glm::vec2 window = platform::ui::WindowPointFromInterface(corner);
    low = glm::min(low, window);
    high = glm::max(high, window);
  }
  glm::vec2 area = high - low;
  // A zone with no area yet would lead to a division by zero, so the camera stays where it is.
  if (area.x < 1.0f || area.y < 1.0f) return;
  // World units one pixel spans at a depth of one.
  float perPixel = 2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f) / screen.y;
  // The larger distance wins, so that the box fits both ways. For a zone of 600 by 1000 pixels on
  // a screen 2000 high at 50 degrees, the height needs about 4.5 and the width about 4.3, so the
  // depth is 4.5.
  float depth = std::max(_size.y / (area.y * perPixel), _size.x / (area.x * perPixel));
  platform::CameraPose look{glm::vec3(0.0f), platform::LookAlong(_direction), camera->fieldOfView};
  glm::vec2 middle = (low + high) * 0.5f;
  glm::vec3 toHero = platform::CameraMath::ScreenToWorld(look, screen, {middle.x, middle.y, depth});
  // The offset was worked out for a camera at the origin; taking it from the box's middle gives
  // the place from which that middle appears at the zone's centre.
  glm::vec3 stand = hero->position() + _centre - toHero;
  camera->sceneObject()->setPosition(stand);
  _aim->setPosition(stand + look.rotation * glm::vec3(0.0f, 0.0f, depth));
}

void DressingView::HideEnemy() {
  SceneObject* enemy = _enemy.get();
  if (!enemy) return;
  std::vector<platform::MeshView*> meshes;
  enemy->FindComponentsDownward(meshes);
  auto hide = [this](platform::Component* part) {
    // Parts that are already disabled are not recorded, so ShowEnemy leaves them off and the
    // second look adds nothing twice.
    if (!part->enabled()) return;
    part->setEnabled(false);
    _hidden.emplace_back(part);
  };
  for (platform::MeshView* mesh : meshes) hide(mesh);
  if (auto* shadow = enemy->Get<platform::BlobShadow>()) hide(shadow);
}

void DressingView::ShowEnemy() {
  for (const auto& part : _hidden)
    if (part) part->setEnabled(true);
  _hidden.clear();
}

}  // namespace content
