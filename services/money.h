#pragma once
// The wallet.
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
    if (amount > 0) _amount += amount;
  }
  // No lower bound: the amount may fall below 0.
  void Take(int amount) {
    if (amount > 0) _amount -= amount;
  }
  bool TakeIfIsSufices(int amount) {
    if (_amount < amount) return false;
    Take(amount);
    return true;
  }

 private:
  int _amount = 0;
};

}  // namespace Client
