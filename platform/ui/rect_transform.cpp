/*
 * Works out where a rectangle lies inside its parent's from anchors, pivot, offset and size.
 * PlaceIn does that arithmetic from this object's fields alone, while the geometry queries call
 * SolveFrame afresh each time and keep no result. setPosition uses both to turn a wanted point
 * into a change of anchoredPosition.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/layout.h"

namespace platform::ui {

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  anchoredPosition = glm::vec2(0.0f);
  sizeDelta = glm::vec2(0.0f);
}

void RectTransform::AnchorAt(glm::vec2 point, glm::vec2 offset, glm::vec2 size) {
  anchorMin = point;
  anchorMax = point;
  pivot = point;
  anchoredPosition = offset;
  sizeDelta = size;
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parentRect) const {
  glm::vec2 low = parentRect.min + anchorMin * parentRect.size;
  glm::vec2 high = parentRect.min + anchorMax * parentRect.size;
  // A parent 200 wide starting at -100, with anchors 0 and 1, sizeDelta -20 and pivot 0.5, gives
  // width 180, reference 0 and a rect starting at -90.
  glm::vec2 size = high - low + sizeDelta;
  glm::vec2 reference = low + (high - low) * pivot;
  return {Rect{-pivot * size, size}, reference + anchoredPosition};
}

Rect RectTransform::rect() const { return SolveFrame(*sceneObject()).rect; }

Affine2 RectTransform::localToInterface() const { return SolveFrame(*sceneObject()).toInterface; }

glm::vec2 RectTransform::position() const { return localToInterface().origin; }

void RectTransform::setPosition(glm::vec2 point) {
  const SceneObject* owner = sceneObject();
  Frame parent = owner->parent() ? SolveFrame(*owner->parent()) : ScreenFrame();
  glm::vec2 wanted = parent.toInterface.Inverse().Apply(point);
  glm::vec2 current = PlaceIn(parent.rect).localPosition;
  // The difference can simply be added, since localPosition moves one for one with
  // anchoredPosition.
  anchoredPosition += wanted - current;
}

std::array<glm::vec2, 4> RectTransform::GetInterfaceCorners() const {
  Frame frame = SolveFrame(*sceneObject());
  return PlacedCorners(frame.rect, frame.toInterface);
}

bool RectTransform::ContainsPoint(glm::vec2 point) const {
  Frame frame = SolveFrame(*sceneObject());
  return frame.rect.Contains(frame.toInterface.Inverse().Apply(point));
}

}  // namespace platform::ui
