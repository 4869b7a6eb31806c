#pragma once
// What text drawing asks of a font that loaded: metrics, kerning and glyph fields. A damaged
// font must answer all of it without reading outside itself.
#include <cstddef>
#include <cstdint>

#include "platform/render/font.h"

namespace fuzz {

// `picks` (may be empty) choose the glyphs drawn, at most two: fields are slow to rasterise.
inline void AskEverything(platform::Font& font, const uint8_t* picks, size_t pickCount) {
  font.lineHeight(20.0f);
  uint32_t previous = 'A';
  for (uint32_t c : {uint32_t{'V'}, uint32_t{'g'}, uint32_t{0xe9}, uint32_t{0x1f600}}) {
    font.Advance(c, 20.0f);
    font.Kerning(previous, c, 20.0f);
    previous = c;
  }
  for (size_t i = 0; i < 2; ++i) font.Bitmap(i < pickCount ? picks[pickCount - 1 - i] : 'A' + static_cast<uint32_t>(i));
}

}  // namespace fuzz
