#pragma once
// Per-engine bookkeeping of the interface: the canvases and the event systems.
// Internal to platform/ui.
#include <vector>

#include "platform/object.h"

namespace platform::ui {

class Canvas;
class PointerRouter;

struct UiRegistry {
  std::vector<Ref<Canvas>> canvases;          // in order of creation
  std::vector<Ref<PointerRouter>> routers;  // in order of creation
};

// The registry of the current engine.
UiRegistry& Registry();

}  // namespace platform::ui
