/*
 * Moves a hand over the interface in one of two animations, chosen with SetState and advanced by
 * Update. Tween eases along the stored points leg by leg; Bounce pulses the scale in place. Both
 * share `_stateTime`, which means progress through a leg in one and the sine's angle in the other,
 * so SetState zeroes it.
 */
#include "ui/tutorial/ui_help_pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"

namespace Client::View {

// Slow at both ends: 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75 gives 0.9375.
float UiHelpPointer::CubicEaseInOut011(float t) {
  float v = 2.0f * t;
  if (v < 1.0f) return 0.5f * v * v * v;
  float w = v - 2.0f;
  return 0.5f * (w * w * w + 2.0f);
}

void UiHelpPointer::OnCreate() { mainCamera = platform::Camera::main(); }

void UiHelpPointer::SetState(State state) {
  _state = state;
  _stateTime = 0.0f;
  // Drops whatever scale the pulse had reached, which Tween would otherwise keep.
  sceneObject()->setLocalScale(glm::vec3(1.0f));
}

// The current leg and its progress are kept, so points can be replaced mid-walk without sending
// the hand back to the start.
void UiHelpPointer::SetTweenPointsOfWorld(const std::vector<glm::vec3>& points, bool isWorld) {
  _tweenPoints.assign(points.begin(), points.end());
  _tweenIsWorld = isWorld;
}

void UiHelpPointer::SetPositionOfCanvas(glm::vec3 point) {
  // The layout owns an interface object's placement: move it through its rect.
  if (auto* rect = sceneObject()->Get<platform::ui::RectLayout>())
    rect->setPosition({point.x, point.y});
  else
    sceneObject()->setPosition({point.x, point.y, sceneObject()->position().z});
}

void UiHelpPointer::SetPositionOfWorld(glm::vec3 point) {
  if (!mainCamera) return;
  glm::vec3 screen = mainCamera->ProjectToScreen(point);
  glm::vec2 onInterface = platform::ui::InterfacePointFromWindow({screen.x, screen.y});
  SetPositionOfCanvas({onInterface.x, onInterface.y, 0.0f});
}

void UiHelpPointer::Update() {
  float dt = platform::GameTime::delta();
  if (_state == State::Tween) StepTween(dt);
  if (_state == State::Bounce) StepBounce(dt);
}

void UiHelpPointer::StepTween(float deltaTime) {
  int n = static_cast<int>(_tweenPoints.size());
  if (n == 0) return;
  _stateTime += deltaTime * tweenMoveSpeed;
  // A shorter path than the leg being walked starts again from its first point.
  if (_tweenPointId >= n) _tweenPointId = 0;
  glm::vec3 from = _tweenPoints[static_cast<size_t>(_tweenPointId)];
  glm::vec3 to = _tweenPoints[static_cast<size_t>((_tweenPointId + 1) % n)];
  // A long frame can carry the time past 1, where the curve exceeds 1; the clamp stops the hand at
  // the leg's end.
  float k = std::clamp(CubicEaseInOut011(_stateTime), 0.0f, 1.0f);
  glm::vec3 at = from + (to - from) * k;
  if (_tweenIsWorld)
    SetPositionOfWorld(at);
  else
    SetPositionOfCanvas(at);
  if (_stateTime < 1.0f) return;
  // With three points, leg 1 is the last: (1 + 2) % 3 is 0, so leg 0 follows.
  _stateTime = 0.0f;
  // From the last leg back to the first: the hand walks the path, then jumps to its start.
  _tweenPointId = (_tweenPointId + 2) % n == 0 ? 0 : (_tweenPointId + 1) % n;
}

void UiHelpPointer::StepBounce(float deltaTime) {
  _stateTime += deltaTime * bounceSpeed;
  sceneObject()->setLocalScale(glm::vec3(bounceScaleDefault + std::sin(_stateTime) * bounceScaleRange));
}

}  // namespace Client::View
