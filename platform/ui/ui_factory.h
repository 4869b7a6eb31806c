#pragma once
// Short ways to build interfaces in code: a canvas, an event system, rect objects.
#include <glm/vec2.hpp>

#include <string>

#include "platform/scene_object.h"
#include "platform/ui/rect_layout.h"

namespace platform::ui {

class Canvas;
class PointerRouter;

// A root object with a Canvas (reference 1080×1920 portrait, turned for landscape).
Canvas* CreateCanvas(const std::string& name = "Canvas");
PointerRouter* CreatePointerRouter(const std::string& name = "PointerRouter");

RectLayout* CreateRect(const std::string& name, SceneObject* parent, const RectPlacement& placement = {});

}  // namespace platform::ui
