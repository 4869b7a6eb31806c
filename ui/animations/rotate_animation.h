#pragma once
// Spins the object about its own axes at a constant rate.
#include <glm/vec3.hpp>

#include "platform/component.h"

namespace Client::Animations {

class RotateAnimation : public platform::Component {
 public:
  glm::vec3 _speed{0.0f};  // degrees per second about the object's own x, y and z axes

 protected:
  void Update() override;
};

}  // namespace Client::Animations
