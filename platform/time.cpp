#include "platform/time.h"

#include "platform/engine.h"

namespace platform::GameTime {
float delta() { return Engine::Current().clock().deltaTime; }
double now() { return Engine::Current().clock().time; }
int64_t frame() { return Engine::Current().clock().frameCount; }
void SetStopped(bool stopped) { Engine::Current().clock().stopped = stopped; }
bool stopped() { return Engine::HasCurrent() && Engine::Current().clock().stopped; }
}  // namespace platform::GameTime
