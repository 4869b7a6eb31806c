#include "platform/render/render_registry.h"

#include "platform/engine_calls.h"

namespace platform {

RenderRegistry& RenderRegistry::Current() { return Local<RenderRegistry>(); }

}  // namespace platform
