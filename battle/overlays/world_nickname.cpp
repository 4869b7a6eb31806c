/*
 * Gives a fighter's name label its text once, at creation, and then keeps it over the target and
 * parallel to the screen in each drawn frame.
 */
#include "battle/overlays/world_nickname.h"

#include "model/nickname_config.h"
#include "platform/engine_calls.h"
#include "platform/render/camera.h"

namespace Client::Ui {

namespace {
platform::SceneObject* MainCameraObject() {
  platform::Camera* camera = platform::Camera::main();
  return camera ? camera->sceneObject() : nullptr;
}
}  // namespace

void WorldNickname::OnCreate() {
  _cameraObject.reset(MainCameraObject());
  // Without a config the label keeps the text it already has.
  if (_nicknameConfig) SetText(_nicknameConfig->GetRandomNickname());
}

void WorldNickname::SetText(const std::string& value) {
  if (platform::WorldLabel* label = _label.get()) label->text = value;
}

void WorldNickname::AfterUpdate() {
  // Kept over its fighter and facing the camera only for the picture.
  if (!platform::FramesDrawn()) return;
  // Tried again while no camera object is held, so a main camera that appears after OnCreate is
  // still picked up.
  if (!_cameraObject) _cameraObject.reset(MainCameraObject());
  platform::SceneObject* self = sceneObject();
  if (platform::SceneObject* camera = _cameraObject.get()) self->setRotation(camera->rotation());
  if (platform::SceneObject* target = _target.get()) self->setPosition(target->position() + glm::vec3(0, _offsetY, 0));
}

}  // namespace Client::Ui
