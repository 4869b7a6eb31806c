#include "platform/time.h"

#include "platform/engine.h"

namespace platform::GameTime {
float delta() { return Engine::Current().clock().deltaTime; }
double now() { return Engine::Current().clock().time; }
int64_t frame() { return Engine::Current().clock().frameCount; }
}  // namespace platform::GameTime
