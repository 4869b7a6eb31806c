#pragma once
// Grows its object from nothing to its authored scale with a small overshoot when it is
// enabled: rocks jutting out of the ground, things popping into view.
#include <glm/vec3.hpp>

#include "platform/component.h"

namespace content {

class PopIn : public platform::Component {
 public:
  float delay = 0.0f;      // seconds before it starts to grow
  float duration = 0.18f;  // seconds of growth
  float overshoot = 1.7f;  // how far past its size it swells before settling

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void Update() override;

 private:
  glm::vec3 _scale{1.0f};
  float _time = 0.0f;
  bool _done = false;
};

}  // namespace content
