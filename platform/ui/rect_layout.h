#pragma once
// Rect placement of an interface object inside its parent's rectangle.
//
// The anchors mark two points of the parent's rectangle as fractions of it (0,0 bottom-left,
// 1,1 top-right). The object's size is the distance between the anchors plus `size`, and
// its pivot sits at `anchorOffset` from the anchors' reference point (the point between them
// at the pivot's fractions). Rotation and scale are the scene object's local rotation and scale,
// applied about the pivot. Units are canvas units (reference pixels).
//
// The layout owns the scene object's local position: every layout pass writes the pivot's
// place there (z is kept), so move interface objects through anchorOffset or setPosition,
// never through the scene object. Inside a row container the row decides the place.
#include <glm/vec2.hpp>

#include <array>

#include "platform/component.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

// The five values that place a rectangle, as a plain record to build with.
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

class RectLayout final : public Component {
 public:
  glm::vec2 anchorBottomLeft{0.5f};
  glm::vec2 anchorTopRight{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchorOffset{0.0f};
  glm::vec2 size{100.0f};
  // The most the rectangle grows to on each axis as its anchors part; 0 sets no limit. A panel
  // stretched between the edges stops at a comfortable width.
  glm::vec2 maxSize{0.0f};
  // The anchors measure the whole screen instead of the parent: a shade behind a screen that
  // keeps clear of the notch still covers what lies under it.
  bool anchorsToScreen = false;

  // Fill the parent exactly: anchors at its corners, no extra size, no offset.
  void Stretch();
  // Anchor to one point of the parent (e.g. (0.5, 1) top centre), the pivot at the same
  // fractions of this rectangle, placed `offset` away with `size`.
  void AnchorAt(glm::vec2 point, glm::vec2 offset, glm::vec2 boxSize);
  void Place(const RectPlacement& placement);
  RectPlacement placement() const;

  struct Placement {
    Rect rect;                 // in this object's space: origin at the pivot
    glm::vec2 localPosition;   // the pivot in the parent's space
  };
  // Where this rectangle sits inside `anchorArea` (the parent's rectangle, or the screen's for
  // anchorsToScreen, in the parent's space).
  Placement PlaceIn(const Rect& anchorArea) const;

  // Geometry as the hierarchy stands now (worked out through the parents on every call).
  Rect rect() const;
  Affine2 localToInterface() const;
  // The pivot in interface points, and moving the pivot there by changing anchorOffset.
  glm::vec2 position() const;
  void setPosition(glm::vec2 point);
  // Bottom-left, top-left, top-right, bottom-right, in interface points.
  std::array<glm::vec2, 4> GetInterfaceCorners() const;
  bool ContainsPoint(glm::vec2 point) const;
};

}  // namespace platform::ui
