/*
 * Advances coroutine routines and runs named delayed calls against a clock held by reference.
 * StartRoutine runs a routine to its first wait; TickRoutines then resumes it whenever
 * RoutineReady says so, and TickDelayedCalls fires calls whose time has come. Stopping and
 * cancelling only set flags, because either may happen from inside the routine or call being run;
 * the sweep ending each tick removes the entries. Ended routines go back to a pool of spares with
 * their stack's capacity.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/block_pool.h"
#include "platform/component.h"
#include "platform/guarded_call.h"
#include "platform/log.h"

namespace platform {

namespace {
// Slack for rounding in clock sums: a call due at 2.0 runs when the clock reads 1.9999995.
constexpr double kTimeEpsilon = 1e-6;

std::shared_ptr<RoutineState> NewState() {
  return std::allocate_shared<RoutineState>(BlockPool::Allocator<RoutineState>());
}

constexpr size_t kKeptRoutines = 16;
constexpr size_t kKeptDepth = 4;  // nested routines a kept one holds without growing
}  // namespace

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {
  // Room for a fight's routines and delayed calls up front: starting one mid-fight (the win's
  // call to its screen) allocates nothing.
  _routines.reserve(kKeptRoutines * 2);
  _spares.reserve(kKeptRoutines * 2);
  _delayedCalls.reserve(kKeptRoutines);
  for (size_t i = 0; i < kKeptRoutines; ++i) {
    _spares.push_back(std::make_unique<RunningRoutine>());
    _spares.back()->stack.reserve(kKeptDepth);
  }
}

Scheduler::~Scheduler() { Clear(); }

std::unique_ptr<Scheduler::RunningRoutine> Scheduler::TakeRunning() {
  // A reused spare still has `stopped` set and no state, so StartRoutine must fill in every field.
  if (_spares.empty()) return std::make_unique<RunningRoutine>();
  std::unique_ptr<RunningRoutine> running = std::move(_spares.back());
  _spares.pop_back();
  return running;
}

void Scheduler::Clear() {
  for (auto& running : _routines) DestroyRoutineFrames(*running);
  _routines.clear();
  _delayedCalls.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::StartRoutine(Component* owner, Routine routine) {
  std::shared_ptr<RoutineState> state = NewState();
  if (!routine) {
    state->done = true;
    return RoutineHandle(state);
  }
  // `owner` must not be null here. The handle reads done, so a routine waiting on it is not held
  // up.
  if (!owner->_callbacksOn) {
    Log::Warning(ShortTypeName(typeid(*owner)) + ".StartRoutine(inactive component; routine not started)");
    state->done = true;
    return RoutineHandle(state);
  }
  std::unique_ptr<RunningRoutine> running = TakeRunning();
  running->owner.reset(owner);
  // Only compared, never dereferenced, so it can still match once the Ref reads null.
  running->ownerKey = owner;
  running->stack.push_back(routine.Release());
  running->state = state;
  running->stopped = false;
  // Routines started inside AdvanceRoutine may regrow the vector, but the pointed-to object stays
  // where it is.
  RunningRoutine* raw = running.get();
  _routines.push_back(std::move(running));
  AdvanceRoutine(*raw);
  return RoutineHandle(state);
}

// Runs the innermost routine until something has to wait. With A waiting on nested B the stack
// goes [A], [A, B], then [A] when B ends, and A resumes within the same call.
void Scheduler::AdvanceRoutine(RunningRoutine& running) {
  while (!running.stopped && !running.stack.empty()) {
    Routine::Handle h = running.stack.back();
    h.promise().wait = Routine::WaitKind::None;
    h.resume();
    if (running.stopped) return;  // stopped from inside; frames go at the next sweep
    if (h.done()) {
      // Copied out first, since the promise dies with its frame.
      std::exception_ptr error = h.promise().error;
      h.destroy();
      running.stack.pop_back();
      if (error) {
        GuardedCall(
            [&] {
              Component* owner = running.owner.get();
              return "Routine of " + (owner ? ShortTypeName(typeid(*owner)) : std::string("?")) + " failed";
            },
            [&] { std::rethrow_exception(error); });
        // A failure in a nested routine ends the whole chain; its callers are destroyed, not
        // resumed.
        DestroyRoutineFrames(running);
        break;
      }
      continue;  // the caller of a nested routine goes on at once
    }
    if (h.promise().wait == Routine::WaitKind::Child) {
      // The exchange empties the promise's handle, leaving the stack as the one that destroys the
      // nested frame.
      running.stack.push_back(std::exchange(h.promise().child, {}));
      continue;  // a nested routine starts at once
    }
    return;  // waiting
  }
  running.stopped = true;
  running.state->done = true;
}

bool Scheduler::RoutineReady(const Routine::promise_type& p) const {
  switch (p.wait) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::Seconds:
      // Both must hold: with resumeFrame 11 and resumeTime 2.0, frame 10 at time 2.0 still waits.
      return _clock.frameCount >= p.resumeFrame && _clock.time >= p.resumeTime - kTimeEpsilon;
    case Routine::WaitKind::Frame: return _clock.frameCount >= p.resumeFrame;
    case Routine::WaitKind::Other: return !p.other || p.other->done;
    case Routine::WaitKind::Child: return false;
  }
  return false;
}

void Scheduler::StopRoutine(const RoutineHandle& handle) {
  for (auto& running : _routines) {
    if (running->state != handle.state()) continue;
    running->stopped = true;
    running->state->done = true;
  }
}

void Scheduler::StopRoutinesOf(const Component* owner) {
  for (auto& running : _routines) {
    if (running->ownerKey != owner || running->stopped) continue;
    running->stopped = true;
    running->state->done = true;
  }
}

// Innermost first, since a nested frame may refer to locals of its caller. Needs `state` still
// set.
void Scheduler::DestroyRoutineFrames(RunningRoutine& running) {
  while (!running.stack.empty()) {
    running.stack.back().destroy();
    running.stack.pop_back();
  }
  running.stopped = true;
  running.state->done = true;
}

void Scheduler::TickRoutines() {
  // Routines started during this loop have already run to their first wait, so they are left for
  // the next tick.
  size_t count = _routines.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& running = *_routines[i];
    if (running.stopped || running.stack.empty()) continue;
    if (RoutineReady(running.stack.back().promise())) AdvanceRoutine(running);
  }
  std::erase_if(_routines, [this](std::unique_ptr<RunningRoutine>& running) {
    if (!running->stopped) return false;
    DestroyRoutineFrames(*running);
    running->owner.reset();
    running->state.reset();
    // The cap equals the reserved room, so returning a spare never reallocates.
    if (_spares.size() < kKeptRoutines * 2) _spares.push_back(std::move(running));
    return true;
  });
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::CallLater(Component* owner, std::string name, float delay, std::function<void()> call) {
  // Names need not be unique: a second call under the same name is added, and cancelling drops
  // both.
  _delayedCalls.push_back({Ref<Component>(owner), owner, std::move(name), _clock.time + delay, std::move(call), false});
}

void Scheduler::CancelCallLater(const Component* owner, std::string_view name) {
  for (auto& d : _delayedCalls)
    if (d.ownerKey == owner && d.name == name) d.cancelled = true;
}

void Scheduler::CancelCallsOf(const Component* owner) {
  for (auto& d : _delayedCalls)
    if (d.ownerKey == owner) d.cancelled = true;
}

bool Scheduler::IsCallPending(const Component* owner, std::string_view name) const {
  for (auto& d : _delayedCalls)
    if (d.ownerKey == owner && d.name == name && !d.cancelled) return true;
  return false;
}

void Scheduler::TickDelayedCalls() {
  // Calls added while this runs wait for the next tick, even with zero delay.
  size_t count = _delayedCalls.size();
  for (size_t i = 0; i < count; ++i) {
    DelayedCall& d = _delayedCalls[i];
    if (d.cancelled || _clock.time < d.dueTime - kTimeEpsilon) continue;
    // Set before running, so the call no longer counts as pending and can schedule itself again
    // under its name.
    d.cancelled = true;
    Component* owner = d.owner.get();
    // A call whose owner is gone or off at its due time is dropped, not postponed.
    if (!owner || !owner->_callbacksOn) continue;
    // Moved to a local because the call may add others and reallocate the vector, which also
    // leaves `d` dangling.
    std::function<void()> call = std::move(d.call);
    GuardedCall(
        [&] {
          // The call may have taken its owner down with it (a scene loaded at once).
          Component* still = _delayedCalls[i].owner.get();
          return (still ? ShortTypeName(typeid(*still)) : std::string("?")) + ".Invoke(" + _delayedCalls[i].name +
                 ") failed";
        },
        call);
  }
  std::erase_if(_delayedCalls, [](const DelayedCall& d) { return d.cancelled; });
}

}  // namespace platform
