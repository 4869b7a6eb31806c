/*
 * Passes a component's own requests on to the current engine and its scheduler. Flag changes reach
 * the engine only when they matter now, while starting routines and delayed calls goes out with
 * `this` as owner, so that turning the component off can find and stop them. Each call looks up
 * Engine::Current() afresh, which throws when there is no engine.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace platform {

Component::~Component() = default;

void Component::RestUpdate(bool resting) {
  if (_restingUpdate == resting) return;
  _restingUpdate = resting;
  // Not yet running: starting to run looks at the flag.
  if (_started && _callbacksOn) Engine::Current().UpdateRestingChanged(this);
}

// In an inactive tree only the flag changes; RunCreationSteps reads it once the object is
// activated.
void Component::setEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (!_owner || !_owner->activeInTree()) return;
  Engine& engine = Engine::Current();
  if (enabled) {
    // Goes through the creation steps, not straight to OnTurnOn, since OnCreate may not have run
    // yet.
    Component* one[] = {this};
    engine.RunCreationSteps(one);
  } else {
    engine.DisableComponent(this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().scheduler().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().scheduler().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Current().scheduler().StopRoutinesOf(this); }

void Component::CallLater(std::string name, float delay, std::function<void()> call) {
  Engine::Current().scheduler().CallLater(this, std::move(name), delay, std::move(call));
}
void Component::CancelCallLater(std::string_view name) { Engine::Current().scheduler().CancelCallLater(this, name); }
void Component::CancelCallLater() { Engine::Current().scheduler().CancelCallsOf(this); }
bool Component::IsCallPending(std::string_view name) const {
  return Engine::Current().scheduler().IsCallPending(this, name);
}

}  // namespace platform
