#include "platform/time.h"

#include "platform/engine.h"

namespace platform::Time {
float deltaTime() { return Engine::Current().clock().deltaTime; }
double time() { return Engine::Current().clock().time; }
int64_t frameCount() { return Engine::Current().clock().frameCount; }
}  // namespace platform::Time
