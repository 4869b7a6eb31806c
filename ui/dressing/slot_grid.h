#pragma once
// Places the card slots of a dressing tab in rows of `columns`, left to right and top down,
// each `cellSize` large and `spacing` apart, centred in this object's width. It places its
// children through their anchored positions after every frame's updates, so slots made
// during a frame stand in their cells when it is drawn.
#include <glm/vec2.hpp>

#include "platform/component.h"

namespace Client::Ui {

class SlotGrid : public platform::Component {
 public:
  int columns = 4;
  glm::vec2 cellSize{230.0f, 310.0f};
  glm::vec2 spacing{24.0f, 24.0f};

  void Arrange();
  // Where the cell of child `index` has its centre, from the top centre of this object.
  glm::vec2 CellCentre(int index) const;

 protected:
  void AfterUpdate() override { Arrange(); }
};

}  // namespace Client::Ui
