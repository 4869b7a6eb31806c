/*
 * Works out where an interface object lies by recursing up to the nearest canvas, or to the
 * screen, then composing one frame per level on the way back down. PlaceChild picks the rectangle
 * and pivot position at each level, and ChildFrame joins them with the object's own turn and
 * scale. No result is stored here, so each query repeats the walk.
 */
#include "platform/ui/layout.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

Frame ScreenFrame() { return {Rect{glm::vec2(0.0f), ScreenSize()}, Affine2{}}; }

Affine2 LocalLinear(const SceneObject& object) {
  glm::vec3 s = object.localScale();
  // Most interface objects are not turned: the matrix of no turn is exactly the identity.
  const glm::quat& turn = object.localRotation();
  if (turn.w == 1.0f && turn.x == 0.0f && turn.y == 0.0f && turn.z == 0.0f)
    return {glm::vec2(1.0f, 0.0f) * s.x, glm::vec2(0.0f, 1.0f) * s.y, glm::vec2(0.0f)};
  glm::mat3 m = glm::mat3_cast(turn);
  return {glm::vec2(m[0].x, m[0].y) * s.x, glm::vec2(m[1].x, m[1].y) * s.y, glm::vec2(0.0f)};
}

Frame ChildFrame(const Frame& parent, const SceneObject& child, const Rect& childRect, glm::vec2 localPosition) {
  // The translation is the outer factor, so turn and scale act about the pivot and leave
  // localPosition itself unscaled.
  Affine2 local = Affine2::Translation(localPosition) * LocalLinear(child);
  return {childRect, parent.toInterface * local};
}

Rect AnchorArea(const Frame& parent, const RectLayout& rect) {
  if (!rect.anchorsToScreen) return parent.rect;
  Affine2 fromInterface = parent.toInterface.Inverse();
  glm::vec2 a = fromInterface.Apply(glm::vec2(0.0f)), b = fromInterface.Apply(ScreenSize());
  // The inverse may flip an axis, so the corners are sorted to keep the size from going negative.
  glm::vec2 low = glm::min(a, b);
  return {low, glm::max(a, b) - low};
}

ChildPlacement PlaceChild(const Frame& parent, const SceneObject& child) {
  const auto* rt = child.Get<RectLayout>();
  if (!rt) {
    glm::vec2 p(child.localPosition());
    // Subtracting p cancels the object's offset and keeps the parent's area: with a minimum of 0
    // and p = (10, 5), the rect starts at (-10, -5).
    return {Rect{parent.rect.min - p, parent.rect.size}, p};
  }
  const SceneObject* owner = child.parent();
  const auto* row = owner ? owner->Get<RowLayout>() : nullptr;
  if (row && row->enabled() && child.isOn()) {
    std::vector<RowLayout::Slot> slots;
    row->Arrange(parent.rect, slots);
    for (const auto& slot : slots)
      if (slot.child == &child) return {slot.rect, slot.localPosition};
  }
  RectLayout::Placement placed = rt->PlaceIn(AnchorArea(parent, *rt));
  return {placed.rect, placed.localPosition};
}

Frame SolveFrame(const SceneObject& object) {
  if (const auto* canvas = object.Get<Canvas>()) return canvas->frame();
  Frame parent = object.parent() ? SolveFrame(*object.parent()) : ScreenFrame();
  ChildPlacement placed = PlaceChild(parent, object);
  return ChildFrame(parent, object, placed.rect, placed.localPosition);
}

}  // namespace platform::ui
