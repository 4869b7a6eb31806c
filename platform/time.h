#pragma once
// Game time, read from the running engine. Headless runs use a fixed step.
#include <cstdint>

namespace platform {

struct Clock {
  double time = 0.0;         // seconds of game time, this frame's step included
  float deltaTime = 0.0f;    // seconds since the previous frame
  int64_t frameCount = 0;    // number of the current frame: 1 in the first, 0 before it
  float fixedDeltaTime = 1.0f / 60.0f;
};

namespace GameTime {
float delta();     // seconds since the previous frame
double now();      // seconds of game time, this frame's step included
int64_t frame();   // number of the current frame
}  // namespace GameTime

}  // namespace platform
