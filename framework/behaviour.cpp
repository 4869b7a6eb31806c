/*
 * Pairs Enter with Exit by ignoring a repeated value, and ticks only while enabled.
 */
#include "framework/behaviour.h"

namespace Vantel {

void Behaviour::setEnabled(bool value) {
  if (value == _enabled || !_isActive) return;
  if (value)
    Enter();
  else
    Exit();
  _enabled = value;
}

void Behaviour::Run() {
  if (_enabled) Tick();
}

}  // namespace Vantel
