#pragma once
// The hero's attack speed: every tap raises it, and it sinks back toward its minimum.
#include <algorithm>

namespace Client::Characters {

class AttackSpeedFloat {
 public:
  float _min = 1.0f;
  float _max = 3.0f;
  float _gravityModifier = 1.0f;  // fall rate toward _min, per second
  float _boost = 0.3f;

  float value() const { return _value; }
  void setValue(float v) { _value = v; }

  void Enter() { _value = _min; }
  // The frame step: toward _min by at most _gravityModifier * deltaTime, never past it.
  void Update(float deltaTime) {
    float most = _gravityModifier * deltaTime;
    if (_value > _min)
      _value = std::max(_min, _value - most);
    else
      _value = std::min(_min, _value + most);
  }
  void Boost() { _value = std::min(_value + _boost, _max); }

 private:
  float _value = 0.0f;
};

}  // namespace Client::Characters
