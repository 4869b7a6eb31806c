#pragma once
// Per-engine bookkeeping of the interface: the canvases, the event systems, the screen.
// Internal to platform/ui.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/object.h"

namespace platform::ui {

class Canvas;
class EventSystem;

struct UiRegistry {
  std::vector<Ref<Canvas>> canvases;          // in order of creation
  std::vector<Ref<EventSystem>> eventSystems;  // in order of creation
  glm::vec2 screenSize{540.0f, 960.0f};
};

// The registry of the current engine.
UiRegistry& Registry();

}  // namespace platform::ui
