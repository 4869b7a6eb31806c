/*
 * Turns anchors, pivot, offset and size into a rectangle and a pivot position. PlaceIn does the
 * arithmetic for one level, while queries in interface points go through SolveFrame and walk up
 * the parents on each call. The solved position is not stored, so setPosition works by changing
 * the anchor offset.
 */
#include "platform/ui/rect_layout.h"

#include "platform/ui/layout.h"

namespace platform::ui {

void RectLayout::Stretch() {
  anchorBottomLeft = glm::vec2(0.0f);
  anchorTopRight = glm::vec2(1.0f);
  anchorOffset = glm::vec2(0.0f);
  size = glm::vec2(0.0f);
}

void RectLayout::AnchorAt(glm::vec2 point, glm::vec2 offset, glm::vec2 boxSize) {
  anchorBottomLeft = point;
  anchorTopRight = point;
  pivot = point;
  anchorOffset = offset;
  size = boxSize;
}

void RectLayout::Place(const RectPlacement& placement) {
  anchorBottomLeft = placement.anchorBottomLeft;
  anchorTopRight = placement.anchorTopRight;
  pivot = placement.pivot;
  anchorOffset = placement.anchorOffset;
  size = placement.size;
}

RectPlacement RectLayout::placement() const { return {anchorBottomLeft, anchorTopRight, pivot, anchorOffset, size}; }

RectLayout::Placement RectLayout::PlaceIn(const Rect& anchorArea) const {
  glm::vec2 low = anchorArea.min + anchorBottomLeft * anchorArea.size;
  glm::vec2 high = anchorArea.min + anchorTopRight * anchorArea.size;
  // Size adds to the span between the anchors: over an area 200 wide, anchors 0 and 1 with size
  // -20 give 180, while equal anchors give size itself.
  glm::vec2 whole = high - low + size;
  // A maximum of zero or less means no limit on that axis.
  if (maxSize.x > 0.0f && whole.x > maxSize.x) whole.x = maxSize.x;
  if (maxSize.y > 0.0f && whole.y > maxSize.y) whole.y = maxSize.y;
  glm::vec2 reference = low + (high - low) * pivot;
  // The rectangle is measured from the pivot: 180 wide with pivot 0.5, it runs from -90 to 90.
  return {Rect{-pivot * whole, whole}, reference + anchorOffset};
}

Rect RectLayout::rect() const { return SolveFrame(*sceneObject()).rect; }

Affine2 RectLayout::localToInterface() const { return SolveFrame(*sceneObject()).toInterface; }

glm::vec2 RectLayout::position() const { return localToInterface().origin; }

void RectLayout::setPosition(glm::vec2 point) {
  const SceneObject* owner = sceneObject();
  Frame parent = owner->parent() ? SolveFrame(*owner->parent()) : ScreenFrame();
  glm::vec2 wanted = parent.toInterface.Inverse().Apply(point);
  glm::vec2 current = PlaceIn(AnchorArea(parent, *this)).localPosition;
  // Both points are in the parent's space, so their difference can be added straight to the
  // offset.
  anchorOffset += wanted - current;
}

std::array<glm::vec2, 4> RectLayout::GetInterfaceCorners() const {
  Frame frame = SolveFrame(*sceneObject());
  return PlacedCorners(frame.rect, frame.toInterface);
}

bool RectLayout::ContainsPoint(glm::vec2 point) const {
  Frame frame = SolveFrame(*sceneObject());
  return frame.rect.Contains(frame.toInterface.Inverse().Apply(point));
}

}  // namespace platform::ui
