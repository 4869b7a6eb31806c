#include "platform/component.h"

#include "platform/engine.h"

namespace platform {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_owner || !_owner->activeInTree()) return;
  Engine& engine = Engine::Current();
  if (enabled) {
    std::vector<Component*> one{this};
    engine.RunCreationSteps(one);
  } else {
    engine.DisableComponent(this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

void Component::CallLater(std::string name, float delay, std::function<void()> call) {
  Engine& engine = Engine::Current();
  engine._delayedCalls.push_back(
      {Ref<Component>(this), this, std::move(name), engine.clock().time + delay, std::move(call), false});
}

void Component::CancelCallLater(std::string_view name) {
  for (auto& d : Engine::Current()._delayedCalls)
    if (d.ownerKey == this && d.name == name) d.cancelled = true;
}

void Component::CancelCallLater() {
  for (auto& d : Engine::Current()._delayedCalls)
    if (d.ownerKey == this) d.cancelled = true;
}

bool Component::IsCallPending(std::string_view name) const {
  for (auto& d : Engine::Current()._delayedCalls)
    if (d.ownerKey == this && d.name == name && !d.cancelled) return true;
  return false;
}

}  // namespace platform
