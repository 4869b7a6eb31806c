/*
 * Lays out the children in two passes: the first collects the slots and the total width, which the
 * second needs before it can place the first child.
 */
#include "platform/ui/row_layout.h"

#include "platform/ui/rect_layout.h"

namespace platform::ui {

void RowLayout::Arrange(const Rect& ownRect, std::vector<Slot>& slots) const {
  slots.clear();
  const SceneObject* owner = sceneObject();
  float total = 0.0f;
  for (int i = 0; i < owner->childCount(); ++i) {
    const SceneObject* child = owner->child(i);
    if (!child->isOn()) continue;
    const auto* rt = child->Get<RectLayout>();
    if (!rt) continue;
    Rect rect = rt->PlaceIn(ownRect).rect;
    if (!slots.empty()) total += spacing;
    total += rect.size.x;
    slots.push_back({child, rect, glm::vec2(0.0f)});
  }

  Rect inner{ownRect.min + glm::vec2(paddingLeft, paddingBottom),
             ownRect.size - glm::vec2(paddingLeft + paddingRight, paddingBottom + paddingTop)};
  glm::vec2 align = AlignmentFactors(alignment);
  // With 300 units inside, two children of 100, spacing 20 and a factor of 0.5, the row starts 40
  // units in.
  float x = inner.min.x + (inner.size.x - total) * align.x;
  for (Slot& slot : slots) {
    glm::vec2 size = slot.rect.size;
    float bottom = inner.min.y + (inner.size.y - size.y) * align.y;
    // The rect is measured from the child's pivot, so subtracting its min turns the wanted corner
    // into the pivot's place.
    slot.localPosition = glm::vec2(x, bottom) - slot.rect.min;
    x += size.x + spacing;
  }
}

}  // namespace platform::ui
