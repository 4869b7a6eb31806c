#pragma once
// The floating damage number: set its text, keep it turned to the camera, and take it away
// 1.5 s after it appeared. Its rise and fade are animated on the template. Numbers shown by
// ShowDamage are parked for the next one instead of destroyed: a fight makes a handful.
#include <glm/vec3.hpp>

#include <string>

#include "platform/component.h"
#include "platform/object_pool.h"
#include "platform/render/camera.h"
#include "platform/render/world_label.h"
#include "platform/scene.h"

namespace Client::Ui {

class WorldTweenLabel : public platform::Component {
 public:
  static constexpr float kLifetime = 1.5f;

  // Configured.
  platform::Ref<platform::WorldLabel> _label;

  void SetText(const std::string& text);

  // Where numbers start: at the chest of the fighter standing at the origin, in one of three
  // lanes across the screen, so that a quick run of hits never stacks; the template's rise
  // stays below the health bar.
  static constexpr float kStartHeight = 1.3f;
  static constexpr float kLaneWidth = 0.42f;
  static constexpr float kJitter = 0.06f;  // each way, so equal numbers do not line up
  // A number "-amount" from `labelTemplate` on the fighter standing at `fighterPosition`; its
  // lane follows from `order`, the count of numbers that fighter showed before (x and z are
  // drawn in that order for the jitter).
  static void ShowDamage(const platform::Template& labelTemplate, const glm::vec3& fighterPosition, int amount,
                         int order);

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void AfterUpdate() override;

 private:
  platform::Ref<platform::Camera> _camera;
  platform::ObjectPool* _pool = nullptr;  // where it goes when its time is up; null: destroyed
  double _goneAt = 0.0;
};

}  // namespace Client::Ui
