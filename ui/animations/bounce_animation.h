#pragma once
// An idle pulse: the object's scale swings between two scales on a sine, once every
// 2π / _speed seconds. Runs after every frame's updates so it wins over anything that set the
// scale during the frame.
#include <glm/vec3.hpp>

#include "platform/component.h"

namespace Client::Animations {

class BounceAnimation : public platform::Component {
 public:
  glm::vec3 _minScale{1.0f};
  glm::vec3 _maxScale{1.0f};
  float _speed = 1.0f;  // radians per second
  float _time = 0.0f;   // phase, radians

  static constexpr float _timeRound = 6.2831855f;

 protected:
  void AfterUpdate() override;
};

}  // namespace Client::Animations
