#pragma once
// A fighter's world-space health bar: follows a point above the fighter and turns with the
// camera.
#include "platform/component.h"
#include "platform/render/camera.h"
#include "platform/render/world_bar.h"

namespace Client {

class HealthBar_InstanceCanvas : public platform::Component {
 public:
  // Configured.
  platform::Ref<platform::WorldBar> barImage;
  platform::Ref<platform::SceneObject> _target;
  float _offsetY = 0.0f;

  float fillAmount() const { return _fillAmount; }
  void setFillAmount(float value);

 protected:
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  platform::Ref<platform::Camera> _camera;
  float _fillAmount = 1.0f;
};

}  // namespace Client
