#pragma once
// Switches a set of behaviours at once from one integer state: behaviour i is on in state s
// exactly when bit s of its mask is set.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/behaviour.h"

class IInjector;

namespace Vantel {

class StateBehaviourController {
 public:
  void Bind(IInjector& injector);
  void Tick();

  int currentState() const { return _currentState; }
  // Switches every behaviour in array order (exits and enters interleaved), then stores the
  // state. A behaviour without a mask is a configuration error: throws after the earlier
  // behaviours were switched, and the state is not stored.
  void setCurrentState(int state);

  template <class T>
  T* GetBehaviour() const {
    for (auto& behaviour : _behaviours)
      if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
    return nullptr;
  }

  std::vector<std::shared_ptr<Behaviour>> _behaviours;
  std::vector<int32_t> _masks;

 private:
  int _currentState = -1;
};

}  // namespace Vantel
