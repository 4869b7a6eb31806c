/*
 * Places the bar over its target and passes the fill on to the image.
 */
#include "battle/overlays/health_bar_instance_canvas.h"

#include "platform/engine_calls.h"

namespace Client {

void HealthBar_InstanceCanvas::OnCreate() { _camera.reset(platform::Camera::main()); }

void HealthBar_InstanceCanvas::setFillAmount(float value) {
  // Kept even without an image, so fillAmount() still returns the last value set.
  _fillAmount = value;
  if (platform::WorldBar* bar = barImage.get()) bar->setFillAmount(value);
}

void HealthBar_InstanceCanvas::AfterUpdate() {
  // Kept over its fighter and facing the camera only for the picture.
  if (!platform::FramesDrawn()) return;
  // Looked up again while no camera is held, as there may have been none at OnCreate.
  if (!_camera) _camera.reset(platform::Camera::main());
  platform::SceneObject* self = sceneObject();
  // Takes the camera's own rotation, which keeps the bar parallel to the screen.
  if (platform::Camera* camera = _camera.get()) self->setRotation(camera->sceneObject()->rotation());
  if (platform::SceneObject* target = _target.get()) self->setPosition(target->position() + glm::vec3(0, _offsetY, 0));
}

}  // namespace Client
