/*
 * Turns a child's index into a cell and sets the child's rectangle to it.
 */
#include "ui/dressing/slot_grid.h"

#include <algorithm>

#include "platform/ui/rect_layout.h"

namespace Client::Ui {

// With the default sizes a row is 992 wide, so index 5 (column 1, row 1) has its centre at (-127,
// -489). At least one column is assumed, which keeps the division valid.
glm::vec2 SlotGrid::CellCentre(int index) const {
  int perRow = std::max(1, columns);
  int column = index % perRow;
  int row = index / perRow;
  float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
  float x = -rowWidth * 0.5f + cellSize.x * 0.5f + column * (cellSize.x + spacing.x);
  float y = -cellSize.y * 0.5f - row * (cellSize.y + spacing.y);
  return {x, y};
}

void SlotGrid::Arrange() {
  platform::SceneObject* owner = sceneObject();
  for (int i = 0; i < owner->childCount(); ++i) {
    auto* rt = owner->child(i)->Get<platform::ui::RectLayout>();
    // A child without a layout is skipped but still uses up its cell.
    if (!rt) continue;
    rt->AnchorAt({0.5f, 1.0f}, CellCentre(i), cellSize);
    // CellCentre gives a middle point, so the pivot has to be the middle too.
    rt->pivot = glm::vec2(0.5f);
  }
}

}  // namespace Client::Ui
