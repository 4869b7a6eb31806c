#pragma once
// Short ways to build interfaces in code: a canvas, an event system, rect objects.
#include <glm/vec2.hpp>

#include <string>

#include "platform/scene_object.h"

namespace platform::ui {

class Canvas;
class PointerRouter;
class RectLayout;

// A root object with a Canvas (reference 1080×1920, half width half height).
Canvas* CreateCanvas(const std::string& name = "Canvas");
PointerRouter* CreatePointerRouter(const std::string& name = "PointerRouter");

struct RectPlacement {
  glm::vec2 anchorBottomLeft{0.5f};
  glm::vec2 anchorTopRight{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchorOffset{0.0f};
  glm::vec2 size{100.0f};

  // Anchored at one point of the parent with the pivot there too, e.g. At({0.5f, 1}, {0, -40},
  // {600, 100}) for a strip hanging 40 units below the top centre.
  static RectPlacement At(glm::vec2 point, glm::vec2 offset, glm::vec2 size) { return {point, point, point, offset, size}; }
  // Filling the parent, inset by `margin` on every side.
  static RectPlacement Fill(float margin = 0.0f) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}};
  }
};

RectLayout* CreateRect(const std::string& name, SceneObject* parent, const RectPlacement& placement = {});

}  // namespace platform::ui
