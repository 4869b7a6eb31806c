#pragma once
// The wallet.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/object.h"

namespace Client {

class Money : public platform::Object {
 public:
  Money() = default;
  explicit Money(int amount) : _amount(amount) {}

  int amount() const { return _amount; }
  void setAmount(int value) { _amount = value; }  // any value, also a negative one

  bool IsSufices(int cost) const { return _amount >= cost; }
  bool IsZero() const { return _amount == 0; }
  void Add(int amount) {
    if (amount > 0) _amount = Clamped(static_cast<int64_t>(_amount) + amount);
  }
  // No lower bound but the int's: the amount may fall below 0.
  void Take(int amount) {
    if (amount > 0) _amount = Clamped(static_cast<int64_t>(_amount) - amount);
  }
  bool TakeIfIsSufices(int amount) {
    if (_amount < amount) return false;
    Take(amount);
    return true;
  }

 private:
  // A wallet near the int's limits (a hand-edited save) stops there instead of wrapping around.
  static int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }

  int _amount = 0;
};

}  // namespace Client
