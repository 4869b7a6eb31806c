/*
 * Passes binding and ticking on to a list of behaviours and turns each of them on or off from its
 * own bit mask when the state is set.
 */
#include "framework/state_behaviour_controller.h"

#include <stdexcept>
#include <string>

#include "framework/flags_helper.h"

namespace Vantel {

void StateBehaviourController::Bind(IInjector& injector) {
  for (auto& behaviour : _behaviours) behaviour->Bind(injector);
}

void StateBehaviourController::Tick() {
  for (auto& behaviour : _behaviours) behaviour->Run();
}

void StateBehaviourController::setCurrentState(int state) {
  int32_t flag = FlagsHelper::GetFlag(state);
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    // Masks pair with behaviours by index, so surplus masks are not read.
    if (i >= _masks.size())
      throw std::out_of_range("StateBehaviourController.currentState(NoMask, Index=" + std::to_string(i) + ")");
    _behaviours[i]->setEnabled(FlagsHelper::IsSet(_masks[i], flag));
  }
  _currentState = state;
}

}  // namespace Vantel
