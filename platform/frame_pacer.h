#pragma once
// Keeps a windowed game to a steady frame rate: after each frame it says how long to sleep
// until the next one is due, so a frame that finished early idles instead of spinning. Where
// presenting already waits for the display, the wait it reports is near zero.
#include <chrono>

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(int framesPerSecond);

  // The time left from `now` to the next frame's start; the schedule moves on one frame. A
  // frame that ran late starts the schedule afresh instead of rushing the following ones.
  Clock::duration TimeToNextFrame(Clock::time_point now);
  // Sleeps until the next frame is due.
  void WaitForNextFrame();

  Clock::duration period() const { return _period; }

 private:
  Clock::duration _period;
  Clock::time_point _next{};
};

// The refresh rate a window should be capped at when neither the display nor the player
// names one.
inline constexpr int kDefaultFrameRate = 60;

}  // namespace platform
