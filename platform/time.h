#pragma once
// Game time, read from the running engine. Headless runs use a fixed step.
#include <cstdint>

namespace platform {

struct Clock {
  double time = 0.0;         // seconds of game time, this frame's step included
  float deltaTime = 0.0f;    // seconds since the previous frame
  int64_t frameCount = 0;    // number of the current frame: 1 in the first, 0 before it
  float fixedDeltaTime = 1.0f / 60.0f;
  // Game time stands still (a pause): frames run with a step of 0, so nothing timed moves on.
  bool stopped = false;
};

namespace GameTime {
float delta();     // seconds since the previous frame
double now();      // seconds of game time, this frame's step included
int64_t frame();   // number of the current frame
// Stops game time from the next frame on, or starts it again. While it is stopped the game
// hears no presses of the pointer or of keys either (Input::PointerPressed, KeyPressed): only
// the interface, which reads the pointer itself, still answers.
void SetStopped(bool stopped);
bool stopped();
}  // namespace GameTime

}  // namespace platform
