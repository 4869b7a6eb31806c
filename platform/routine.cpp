#include "platform/routine.h"

#include "platform/engine.h"

namespace platform::Wait {

void Seconds::await_suspend(Routine::Handle caller) const noexcept {
  const Clock& clock = Engine::Current().clock();
  auto& promise = caller.promise();
  promise.wait = Routine::WaitKind::Seconds;
  promise.resumeTime = clock.time + seconds;
  promise.resumeFrame = clock.frameCount + 1;
}

void NextFrame::await_suspend(Routine::Handle caller) const noexcept {
  auto& promise = caller.promise();
  promise.wait = Routine::WaitKind::Frame;
  promise.resumeFrame = Engine::Current().clock().frameCount + 1;
}

}  // namespace platform::Wait
