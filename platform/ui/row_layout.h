#pragma once
// A row container: places its active children with a RectLayout left to right, each
// at its own size, `spacing` apart, inside the padding, aligned by `alignment`.
// The children's anchored positions are ignored while they are in the row.
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

class RowLayout final : public Component {
 public:
  float spacing = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  Alignment alignment = Alignment::MiddleCenter;

  struct Slot {
    const SceneObject* child;
    Rect rect;                // in the child's space
    glm::vec2 localPosition;  // the child's pivot in this object's space
  };
  // The row inside `ownRect` (this object's rectangle), in child order.
  void Arrange(const Rect& ownRect, std::vector<Slot>& slots) const;
};

}  // namespace platform::ui
