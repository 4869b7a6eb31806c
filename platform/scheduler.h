#pragma once
// Runs the timed routines and the delayed calls by name of every component, once a frame:
// routines first, then delayed calls. Both belong to a component and end with it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/time.h"

namespace platform {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine at once up to its first wait; a routine of a component that is off
  // is not started (its handle reads done).
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutinesOf(const Component* owner);

  void CallLater(Component* owner, std::string name, float delay, std::function<void()> call);
  void CancelCallLater(const Component* owner, std::string_view name);
  void CancelCallsOf(const Component* owner);
  bool IsCallPending(const Component* owner, std::string_view name) const;

  void TickRoutines();
  void TickDelayedCalls();
  // Drops every routine and call without running them (the engine is going away).
  void Clear();

 private:
  struct RunningRoutine {
    Ref<Component> owner;
    const Component* ownerKey;
    std::vector<Routine::Handle> stack;  // innermost last
    std::shared_ptr<RoutineState> state;
    bool stopped = false;
  };
  struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    double dueTime;
    std::function<void()> call;
    bool cancelled = false;
  };

  void AdvanceRoutine(RunningRoutine& running);
  bool RoutineReady(const Routine::promise_type& promise) const;
  void DestroyRoutineFrames(RunningRoutine& running);

  std::unique_ptr<RunningRoutine> TakeRunning();

  const Clock& _clock;
  std::vector<std::unique_ptr<RunningRoutine>> _routines;
  std::vector<std::unique_ptr<RunningRoutine>> _spares;  // ended ones, kept with their stacks
  std::vector<DelayedCall> _delayedCalls;
};

}  // namespace platform
