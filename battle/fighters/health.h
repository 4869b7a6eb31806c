/*
 * Keeps a fighter's current and maximum health as whole numbers, which Take and Heal move and the
 * bar reads through normalized. The constructors and Reset store their numbers unchecked, so
 * callers must pass a current value from 0 to the maximum.
 */
#pragma once
// A fighter's health, shared by the fighter and its health bar through the injector.
#include <algorithm>

#include "framework/shared_object.h"
#include "platform/object.h"

namespace Client {

class Health : public platform::Object, public SharedVariableAttribute {
 public:
  Health() = default;
  explicit Health(int value) : _current(value), _max(value) {}
  Health(int current, int max) : _current(current), _max(max) {}

  int current() const { return _current; }
  int max() const { return _max; }
  bool isZero() const { return _current == 0; }
  bool isMax() const { return _current == _max; }
  // A maximum of 0 gives an empty bar instead of a division by zero.
  float normalized() const { return _max == 0 ? 0.0f : static_cast<float>(_current) / static_cast<float>(_max); }

  // The health actually removed.
  int Take(int amount) {
    if (amount <= 0) return 0;
    // Capped by what is left: with 30 health, Take(50) returns 30 and leaves 0.
    int taken = std::min(_current, amount);
    _current = std::max(0, _current - amount);
    return taken;
  }
  void Heal(int amount) {
    if (amount > 0) _current = std::min(_current + amount, _max);
  }
  void Reset(int current, int max) {
    _current = current;
    _max = max;
  }

 private:
  int _current = 0;
  int _max = 0;
};

}  // namespace Client
