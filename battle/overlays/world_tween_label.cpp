#include "battle/overlays/world_tween_label.h"

#include "platform/engine_calls.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Client::Ui {

void WorldTweenLabel::OnCreate() { _camera.reset(platform::Camera::main()); }

void WorldTweenLabel::OnTurnOn() { _goneAt = platform::GameTime::now() + kLifetime; }

void WorldTweenLabel::SetText(const std::string& text) {
  if (platform::WorldLabel* label = _label.get()) label->text = text;
}

void WorldTweenLabel::AfterUpdate() {
  // The same frame a destroy timed at kLifetime would take it.
  if (platform::GameTime::now() >= _goneAt - 1e-6) {
    if (_pool)
      _pool->Park(sceneObject());
    else
      platform::Destroy(sceneObject());
    return;
  }
  // Turned to face the camera only for the picture.
  if (!platform::FramesDrawn()) return;
  if (!_camera) _camera.reset(platform::Camera::main());
  platform::Camera* camera = _camera.get();
  if (!camera) return;
  platform::SceneObject* self = sceneObject();
  self->setForward(-camera->sceneObject()->forward());
  self->setUp(camera->sceneObject()->up());
}

void WorldTweenLabel::ShowDamage(const platform::Template& labelTemplate, const glm::vec3& fighterPosition, int amount,
                                 int order) {
  float x = platform::Random::Range(-kJitter, kJitter);
  float z = platform::Random::Range(-kJitter, kJitter);
  // Lanes run along the screen's width: the camera's right, kept level.
  glm::vec3 across(1.0f, 0.0f, 0.0f);
  if (platform::Camera* camera = platform::Camera::main()) {
    glm::vec3 right = camera->sceneObject()->right();
    right.y = 0.0f;
    if (glm::length(right) > 1e-4f) across = glm::normalize(right);
  }
  static constexpr float kLanes[] = {0.0f, 1.0f, -1.0f};
  float lane = kLanes[static_cast<unsigned>(order) % 3u] * kLaneWidth + x;
  glm::vec3 at = fighterPosition + across * lane + glm::vec3(0.0f, kStartHeight + z, 0.0f);
  platform::ObjectPool& pool = platform::Local<platform::ObjectPools>().For(labelTemplate);
  platform::SceneObject* label = pool.Take(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* tween = label->Get<WorldTweenLabel>()) {
    tween->_pool = &pool;
    tween->SetText("-" + std::to_string(amount));
  }
}

}  // namespace Client::Ui
