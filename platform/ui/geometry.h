#pragma once
// Plain 2D geometry of the interface: rectangles, affine placements and alignments.
// Interface points are screen pixels measured from the bottom-left corner, y up.
#include <glm/vec2.hpp>

#include <array>

namespace platform::ui {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  // Edges count as inside; a rectangle of negative size holds nothing.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

// p' = x * p.x + y * p.y + origin.
struct Affine2 {
  glm::vec2 x{1.0f, 0.0f};
  glm::vec2 y{0.0f, 1.0f};
  glm::vec2 origin{0.0f};

  static Affine2 Translation(glm::vec2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }
  static Affine2 Scale(glm::vec2 s) { return {{s.x, 0.0f}, {0.0f, s.y}, {0.0f, 0.0f}}; }

  glm::vec2 Apply(glm::vec2 p) const { return x * p.x + y * p.y + origin; }
  glm::vec2 ApplyVector(glm::vec2 v) const { return x * v.x + y * v.y; }
  // This placement after `inner`: (a * b).Apply(p) == a.Apply(b.Apply(p)).
  Affine2 operator*(const Affine2& inner) const {
    return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.origin)};
  }
  // A collapsed placement (zero scale) has no inverse: every point maps to NaN, so no
  // rectangle contains it.
  Affine2 Inverse() const;
};

// Corners of `rect` placed by `toInterface`: bottom-left, top-left, top-right, bottom-right.
std::array<glm::vec2, 4> PlacedCorners(const Rect& rect, const Affine2& toInterface);

enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Where in a box the alignment sits: x 0 left .. 1 right, y 0 bottom .. 1 top.
glm::vec2 AlignmentFactors(Alignment alignment);

}  // namespace platform::ui
