#pragma once
// Text layout for every text the game draws (interface labels, world labels): measuring,
// line breaking and alignment. Pure layout: it reads font metrics and draws nothing, so the
// interface toolkit can lay out and hit-test text in headless runs.
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ui_rect.h"

namespace platform {

class Font;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextLayoutOptions {
  float fontSize = 32.0f;     // pixels per em
  float maxWidth = 0.0f;      // above 0: break lines to fit, at spaces (a longer word at a character)
  TextAlign align = TextAlign::Left;  // of each line inside the block
  float lineSpacing = 1.0f;   // multiple of the font's line height
};

struct PlacedGlyph {
  uint32_t codepoint = 0;
  glm::vec2 origin{0.0f};  // pen position on the baseline, in layout space
  int line = 0;
};

struct TextLine {
  int begin = 0;  // first glyph index
  int end = 0;    // one past the last
  float width = 0.0f;
  float baseline = 0.0f;  // y of the baseline in layout space
};

// Layout space: (0, 0) is the top-left corner of the text block, y down. The block is
// `size.x` wide (the widest line, or maxWidth when breaking lines) and one line height per line.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // visible glyphs only (no spaces or line breaks)
  std::vector<TextLine> lines;
  glm::vec2 size{0.0f};
  float fontSize = 0.0f;
  float lineHeight = 0.0f;
};

// '\n' breaks a line. Invalid UTF-8 bytes read as U+FFFD.
TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutOptions& options);
glm::vec2 MeasureText(const Font& font, std::string_view utf8, float fontSize, float maxWidth = 0.0f);
// Top-left corner at which a block of `size` sits inside `rect` with those alignments.
glm::vec2 AlignInRect(glm::vec2 size, const UiRect& rect, TextAlign align, TextVerticalAlign verticalAlign);

std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace platform
