#pragma once
// A text label inside the object's rectangle: size in canvas units, colour, alignment in the
// rectangle, line wrapping at its width, and an optional drop shadow and outline. Text stays
// upright: a rotated label is laid out in the bounding box of its turned rectangle.
#include <string>

#include "platform/render/ui_draw_list.h"
#include "platform/ui/graphic.h"

namespace platform {
class Font;
}

namespace platform::ui {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40.0f;  // canvas units per em
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = false;
  float lineSpacing = 1.0f;
  bool shadow = false;
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 shadowOffset{3.0f, -3.0f};  // canvas units, y up
  float outlineWidth = 0.0f;            // canvas units; 0: none
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  Font* font = nullptr;                 // null: the default font

  // The size the text takes in canvas units (wrapped at `maxWidth` when above 0); zero when
  // no font can be read.
  glm::vec2 Measure(float maxWidth = 0.0f) const;

  void Draw(UiDrawList& list) const override;

 private:
  TextStyle Style(float scale) const;
};

}  // namespace platform::ui
