/*
 * Measures labels in canvas units and draws them in window pixels. Draw takes its rectangle from
 * the layout and its scaled style from Style, then adds the shadow and the text to the draw list.
 * Measure stays unscaled and looks only at maxWidth, not at the wrap flag.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/render/font.h"
#include "platform/render/text_layout.h"

namespace platform::ui {

namespace {
// Relies on the alignments being numbered row by row, three to a row: value 5 is column 2, row 1,
// so right and middle.
TextAlign HorizontalOf(Alignment a) {
  int column = static_cast<int>(a) % 3;
  return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}
TextVerticalAlign VerticalOf(Alignment a) {
  int row = static_cast<int>(a) / 3;
  return row == 0 ? TextVerticalAlign::Top : row == 1 ? TextVerticalAlign::Middle : TextVerticalAlign::Bottom;
}
}  // namespace

glm::vec2 Text::Measure(float maxWidth) const {
  Font* f = font ? font : Fonts::Default();
  if (!f) return glm::vec2(0.0f);
  TextLayoutOptions options;
  options.fontSize = fontSize;
  options.maxWidth = maxWidth;
  options.lineSpacing = lineSpacing;
  return LayoutText(*f, text, options).size;
}

// Lengths in canvas units are multiplied by scale; lineSpacing passes through unchanged, as in
// Measure.
TextStyle Text::Style(float scale) const {
  TextStyle style;
  style.fontSize = fontSize * scale;
  style.color = drawColor();
  style.align = HorizontalOf(alignment);
  style.verticalAlign = VerticalOf(alignment);
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.outlineWidth = outlineWidth * scale;
  style.outlineColor = outlineColor;
  style.font = font;
  return style;
}

void Text::Draw(UiDrawList& list) const {
  if (text.empty()) return;
  UiRect rect = WindowBounds(layoutRect());
  float scale = pixelsPerUnit();
  TextStyle style = Style(scale);
  if (shadow) {
    TextStyle behind = style;
    // The shadow fades with its text: shadow alpha 0.5 under text alpha 0.4 gives 0.2.
    behind.color = shadowColor * glm::vec4(1, 1, 1, style.color.a);
    behind.outlineColor = shadowColor * glm::vec4(1, 1, 1, style.outlineColor.a);
    UiRect offset = rect;
    offset.position += glm::vec2(shadowOffset.x, -shadowOffset.y) * scale;  // window y is down
    list.AddText(text, offset, behind);
  }
  list.AddText(text, rect, style);
}

}  // namespace platform::ui
