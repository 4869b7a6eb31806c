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

class RectLayout final : public Component {
 public:
  glm::vec2 anchorBottomLeft{0.5f};
  glm::vec2 anchorTopRight{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchorOffset{0.0f};
  glm::vec2 size{100.0f};

  // Fill the parent exactly: anchors at its corners, no extra size, no offset.
  void Stretch();
  // Anchor to one point of the parent (e.g. (0.5, 1) top centre), the pivot at the same
  // fractions of this rectangle, placed `offset` away with `size`.
  void AnchorAt(glm::vec2 point, glm::vec2 offset, glm::vec2 boxSize);

  struct Placement {
    Rect rect;                 // in this object's space: origin at the pivot
    glm::vec2 localPosition;   // the pivot in the parent's space
  };
  // Where this rectangle sits inside `parentRect` (given in the parent's space).
  Placement PlaceIn(const Rect& parentRect) const;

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
