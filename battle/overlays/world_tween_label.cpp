#include "battle/overlays/world_tween_label.h"

#include "platform/engine.h"
#include "platform/random.h"

namespace Client::Ui {

void WorldTweenLabel::Awake() {
  _camera.reset(platform::Camera::main());
  platform::Destroy(sceneObject(), kLifetime);
}

void WorldTweenLabel::SetText(const std::string& text) {
  if (platform::WorldLabel* label = _label.get()) label->text = text;
}

void WorldTweenLabel::AfterUpdate() {
  if (!_camera) _camera.reset(platform::Camera::main());
  platform::Camera* camera = _camera.get();
  if (!camera) return;
  platform::SceneObject* self = sceneObject();
  self->setForward(-camera->sceneObject()->forward());
  self->setUp(camera->sceneObject()->up());
}

void WorldTweenLabel::ShowDamage(const platform::Template& labelTemplate, const glm::vec3& fighterPosition, int amount) {
  float x = platform::Random::Range(-0.5f, 0.5f);
  float z = platform::Random::Range(-0.5f, 0.5f);
  platform::SceneObject* label =
      platform::Spawn(labelTemplate, fighterPosition + glm::vec3(x, 2.5f, z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* tween = label->GetComponent<WorldTweenLabel>()) tween->SetText("-" + std::to_string(amount));
}

}  // namespace Client::Ui
