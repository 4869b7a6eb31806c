/*
 * Records in a suspended routine's promise what it waits for; nothing is resumed here. Frame
 * memory is taken from BlockPool and given back with its size.
 */
#include "platform/routine.h"

#include <cmath>

#include "platform/block_pool.h"
#include "platform/engine_calls.h"
#include "platform/time.h"

namespace platform {

void* Routine::promise_type::operator new(std::size_t size) { return BlockPool::Take(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

}  // namespace platform

namespace platform::Wait {

void Seconds::await_suspend(Routine::Handle caller) const noexcept {
  const Clock& clock = EngineClock();
  auto& promise = caller.promise();
  promise.wait = Routine::WaitKind::Seconds;
  // Not a number would never be reached: it waits as 0 does, one frame.
  promise.resumeTime = clock.time + (std::isnan(seconds) ? 0.0 : seconds);
  // Set beside the time so that a wait of zero or negative seconds still lasts until the next
  // frame.
  promise.resumeFrame = clock.frameCount + 1;
}

void NextFrame::await_suspend(Routine::Handle caller) const noexcept {
  auto& promise = caller.promise();
  promise.wait = Routine::WaitKind::Frame;
  promise.resumeFrame = EngineClock().frameCount + 1;
}

}  // namespace platform::Wait
