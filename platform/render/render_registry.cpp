#include "platform/render/render_registry.h"

#include "platform/engine.h"

namespace platform {

RenderRegistry& RenderRegistry::Current() { return Engine::Current().Local<RenderRegistry>(); }

}  // namespace platform
