/*
 * A position and size pair with the corner, hit and overlap arithmetic for it.
 */
#pragma once
// A rectangle in window pixels: origin top left, y down.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace platform {

struct UiRect {
  glm::vec2 position{0.0f};  // top-left corner
  glm::vec2 size{0.0f};

  glm::vec2 min() const { return position; }
  glm::vec2 max() const { return position + size; }
  glm::vec2 centre() const { return position + size * 0.5f; }
  // Right and bottom edges are outside, so a point on the edge shared by two adjoining rects hits
  // just one.
  bool Contains(glm::vec2 p) const { return p.x >= position.x && p.y >= position.y && p.x < max().x && p.y < max().y; }
  // Rects that don't overlap give size zero rather than a negative one.
  UiRect Intersect(const UiRect& other) const {
    glm::vec2 a = glm::max(min(), other.min()), b = glm::min(max(), other.max());
    return {a, glm::max(b - a, glm::vec2(0.0f))};
  }
  static UiRect FromMinMax(glm::vec2 a, glm::vec2 b) { return {a, b - a}; }
  bool operator==(const UiRect&) const = default;
};

}  // namespace platform
