#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace platform {

FramePacer::FramePacer(int framesPerSecond)
    : _period(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(1, framesPerSecond)))) {}

FramePacer::Clock::duration FramePacer::TimeToNextFrame(Clock::time_point now) {
  if (_next == Clock::time_point{} || now >= _next + _period) {
    // First frame, or a stall: this frame is due now, with no catching up afterwards.
    _next = now + _period;
    return Clock::duration::zero();
  }
  Clock::duration wait = std::max(Clock::duration::zero(), _next - now);
  _next += _period;
  return wait;
}

void FramePacer::WaitForNextFrame() {
  Clock::duration wait = TimeToNextFrame(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace platform
