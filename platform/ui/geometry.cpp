/*
 * Inverts placements, places rectangle corners and turns alignments into fractions of a box,
 * without keeping any state.
 */
#include "platform/ui/geometry.h"

#include <limits>

namespace platform::ui {

Affine2 Affine2::Inverse() const {
  float det = x.x * y.y - y.x * x.y;
  if (det == 0.0f) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    return {{nan, nan}, {nan, nan}, {nan, nan}};
  }
  float inv = 1.0f / det;
  Affine2 result;
  result.x = glm::vec2(y.y, -x.y) * inv;
  result.y = glm::vec2(-y.x, x.x) * inv;
  // Undoes the offset after the axes are inverted: scale 2 with origin (10, 0) becomes scale 0.5
  // with origin (-5, 0).
  result.origin = -(result.x * origin.x + result.y * origin.y);
  return result;
}

std::array<glm::vec2, 4> PlacedCorners(const Rect& rect, const Affine2& toInterface) {
  glm::vec2 lo = rect.min;
  glm::vec2 hi = rect.max();
  return {toInterface.Apply(lo), toInterface.Apply({lo.x, hi.y}), toInterface.Apply(hi), toInterface.Apply({hi.x, lo.y})};
}

glm::vec2 AlignmentFactors(Alignment alignment) {
  // Relies on the enum's row order: MiddleRight is 5, so column 2, row 1, giving (1, 0.5).
  int index = static_cast<int>(alignment);
  int column = index % 3;
  int row = index / 3;
  return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace platform::ui
