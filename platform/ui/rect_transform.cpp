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
  glm::vec2 size = high - low + sizeDelta;
  glm::vec2 reference = low + (high - low) * pivot;
  return {Rect{-pivot * size, size}, reference + anchoredPosition};
}

Rect RectTransform::rect() const { return SolveFrame(*sceneObject()).rect; }

Affine2 RectTransform::localToScreen() const { return SolveFrame(*sceneObject()).toScreen; }

glm::vec2 RectTransform::position() const { return localToScreen().origin; }

void RectTransform::setPosition(glm::vec2 screenPoint) {
  const SceneObject* owner = sceneObject();
  Frame parent = owner->parent() ? SolveFrame(*owner->parent()) : ScreenFrame();
  glm::vec2 wanted = parent.toScreen.Inverse().Apply(screenPoint);
  glm::vec2 current = PlaceIn(parent.rect).localPosition;
  anchoredPosition += wanted - current;
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
  Frame frame = SolveFrame(*sceneObject());
  return PlacedCorners(frame.rect, frame.toScreen);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
  Frame frame = SolveFrame(*sceneObject());
  return frame.rect.Contains(frame.toScreen.Inverse().Apply(screenPoint));
}

}  // namespace platform::ui
