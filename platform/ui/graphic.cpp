/*
 * Converts rectangles in a graphic's own space to window pixels, using the placement left by the
 * last layout pass.
 */
#include "platform/ui/graphic.h"

#include <glm/geometric.hpp>

#include "platform/render/ui_rect.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

void Graphic::Draw(UiDrawList&) const {}

std::array<glm::vec2, 4> Graphic::WindowCorners(const Rect& local) const {
  return WindowQuad(PlacedCorners(local, _toInterface));
}

UiRect Graphic::WindowBounds(const Rect& local) const {
  std::array<glm::vec2, 4> corners = WindowCorners(local);
  // A rotated rectangle can have its extremes at different corners, so all four are compared.
  glm::vec2 lo = corners[0], hi = corners[0];
  for (glm::vec2 c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return UiRect::FromMinMax(lo, hi);
}

// The length of the placed y axis, which rotation leaves unchanged.
float Graphic::pixelsPerUnit() const { return glm::length(_toInterface.y); }

}  // namespace platform::ui
