/*
 * Passes each call on to the running engine's clock and stores nothing itself.
 */
#include "platform/time.h"

#include "platform/engine_calls.h"

namespace platform::GameTime {
float delta() { return EngineClock().deltaTime; }
double now() { return EngineClock().time; }
int64_t frame() { return EngineClock().frameCount; }
void SetStopped(bool stopped) { EngineClock().stopped = stopped; }
// Without an engine this answers false before the clock is touched.
bool stopped() { return HasEngine() && EngineClock().stopped; }
}  // namespace platform::GameTime
