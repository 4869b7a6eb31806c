#include "ui/rating/rating_cell.h"

namespace Client {

void RatingCell::SetNumber(int top) {
  if (!number) return;
  // Built in place: the label keeps its buffer, so a climb allocates nothing.
  std::string& text = number->text;
  text.assign(1, '#');
  text += std::to_string(top);
}

void RatingCell::SetCell(int top, const platform::Sprite* sprite, const std::string& name) {
  SetNumber(top);
  if (flag) flag->sprite = sprite;
  if (cellName) cellName->text = name;
}

}  // namespace Client
