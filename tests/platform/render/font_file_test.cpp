#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "test_support.h"

using namespace platform;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes GoodFont() {
  std::string text = test::ReadFile(Fonts::kDefaultPath);
  return Bytes(text.begin(), text.end());
}

uint32_t U16(const Bytes& b, size_t at) { return (b[at] << 8) | b[at + 1]; }
uint32_t U32(const Bytes& b, size_t at) { return (U16(b, at) << 16) | U16(b, at + 2); }
void Put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = static_cast<unsigned char>(v >> 8);
  b[at + 1] = static_cast<unsigned char>(v);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
  Put16(b, at, v >> 16);
  Put16(b, at + 2, v & 0xffff);
}

// The directory record of `tag`: its offset is at +8, its length at +12.
size_t Record(const Bytes& b, const char* tag) {
  for (size_t i = 0, n = U16(b, 4); i < n; ++i)
    if (std::equal(tag, tag + 4, b.begin() + 12 + 16 * i)) return 12 + 16 * i;
  ADD_FAILURE() << "no table " << tag;
  return 0;
}
size_t TableAt(const Bytes& b, const char* tag) { return U32(b, Record(b, tag) + 8); }

// The glyf offset of glyph `g` (the default font uses 4-byte locations).
size_t GlyphAt(const Bytes& b, uint32_t g) { return TableAt(b, "glyf") + U32(b, TableAt(b, "loca") + 4 * g); }

uint32_t FirstCompositeGlyph(const Bytes& b) {
  for (uint32_t g = 0; g < U16(b, TableAt(b, "maxp") + 4); ++g)
    if (U32(b, TableAt(b, "loca") + 4 * g) != U32(b, TableAt(b, "loca") + 4 * (g + 1)) &&
        static_cast<int16_t>(U16(b, GlyphAt(b, g))) < 0)
      return g;
  ADD_FAILURE() << "no composite glyph";
  return 0;
}

// Everything text drawing asks of a font; the sanitizer build catches a read outside it.
void DrawEverything(Font& font) {
  for (uint32_t c = 32; c < 127; ++c) {
    font.Advance(c, 20.0f);
    font.Kerning(c, 'A' + c % 26, 20.0f);
    font.Bitmap(c);
  }
  for (uint32_t c : {0xe9u, 0x263au, 0x1f600u, 0x10ffffu}) font.Bitmap(c);
}

// A damaged font is refused with its reason, before the glyph reader sees it.
TEST(FontFile, DamagedTablesAreRefusedWithTheirReason) {
  struct Case {
    const char* problem;
    std::function<void(Bytes&)> damage;
  };
  const Case cases[] = {
      {"not a TrueType font with glyph outlines", [](Bytes& b) { Put32(b, 0, 0x4f54544f); }},
      {"table directory is cut off", [](Bytes& b) { b.resize(100); }},
      {"table glyf lies outside the file", [](Bytes& b) { Put32(b, Record(b, "glyf") + 12, 0x7fffffff); }},
      {"table hhea is missing", [](Bytes& b) { b[Record(b, "hhea")] = 'x'; }},
      {"units per em out of range", [](Bytes& b) { Put16(b, TableAt(b, "head") + 18, 0); }},
      {"unknown glyph location format", [](Bytes& b) { Put16(b, TableAt(b, "head") + 50, 7); }},
      {"no horizontal metrics", [](Bytes& b) { Put16(b, TableAt(b, "hhea") + 34, 0); }},
      {"table hmtx is too short", [](Bytes& b) { Put32(b, Record(b, "hmtx") + 12, 8); }},
      {"table loca is too short", [](Bytes& b) { Put32(b, Record(b, "loca") + 12, 8); }},
      {"lies outside glyf", [](Bytes& b) { Put32(b, TableAt(b, "loca") + 4 * 40, 0x7fffffff); }},
      {"contains itself",
       [](Bytes& b) {
         uint32_t g = FirstCompositeGlyph(b);
         Put16(b, GlyphAt(b, g) + 12, g);
       }},
      {"uses a glyph that does not exist",
       [](Bytes& b) { Put16(b, GlyphAt(b, FirstCompositeGlyph(b)) + 12, 0xfff0); }},
      {"has contours out of order",
       [](Bytes& b) {
         size_t at = GlyphAt(b, 36);  // a letter with two contours
         ASSERT_GE(U16(b, at), 2u);
         Put16(b, at + 12, U16(b, at + 10));
       }},
      {"is cut off",
       [](Bytes& b) {
         size_t at = GlyphAt(b, 36);
         Put16(b, at + 10 + 2 * (U16(b, at) - 1), 0xfffe);  // the last contour's end
       }},
      {"the character map lies outside cmap",
       [](Bytes& b) {
         size_t cmap = TableAt(b, "cmap");
         for (size_t i = 0; i < U16(b, cmap + 2); ++i) Put32(b, cmap + 4 + 8 * i + 4, 0x7ffffff0);
       }},
      {"no Unicode character map",
       [](Bytes& b) {
         size_t cmap = TableAt(b, "cmap");
         for (size_t i = 0; i < U16(b, cmap + 2); ++i) Put16(b, cmap + 4 + 8 * i, 7);
       }},
  };
  const Bytes good = GoodFont();
  std::string error;
  ASSERT_NE(Font::FromData("good.ttf", good, &error), nullptr) << error;
  for (const Case& k : cases) {
    Bytes bytes = good;
    k.damage(bytes);
    EXPECT_EQ(Font::FromData("bad.ttf", bytes, &error), nullptr) << k.problem;
    EXPECT_EQ(error.rfind("font bad.ttf: ", 0), 0u) << error;
    EXPECT_NE(error.find(k.problem), std::string::npos) << k.problem << ": " << error;
  }
}

// Fonts with random bytes changed either fail to load or draw every glyph without reading
// outside themselves; a character map naming glyphs the font lacks shows them as missing.
TEST(FontFile, RandomlyDamagedFontsNeverTakeTheGameDown) {
  const Bytes good = GoodFont();
  Bytes fewGlyphs = good;
  Put16(fewGlyphs, TableAt(fewGlyphs, "maxp") + 4, 40);
  std::string error;
  auto font = Font::FromData("few.ttf", fewGlyphs, &error);
  ASSERT_NE(font, nullptr) << error;
  EXPECT_FALSE(font->HasGlyph('z'));
  DrawEverything(*font);

  std::mt19937 random(7);
  int loaded = 0;
  for (int i = 0; i < 40; ++i) {
    Bytes bytes = good;
    // Most damage lands in the glyph outlines; the first tables get their share too.
    for (int n = 0; n < 20; ++n) {
      size_t at = n % 2 ? random() % bytes.size() : random() % 4096;
      bytes[at] = static_cast<unsigned char>(random());
    }
    if (auto damaged = Font::FromData("damaged.ttf", bytes, &error)) {
      ++loaded;
      DrawEverything(*damaged);
    }
  }
  EXPECT_GT(loaded, 0) << "some damage is harmless and must still load";
}

// Glyph boxes turned inside out (left edge right of the right one) would give the distance
// field a negative size; such glyphs draw as nothing.
TEST(FontFile, GlyphBoxesInsideOutDrawAsNothing) {
  Bytes bytes = GoodFont();
  const uint32_t glyphs = U16(bytes, TableAt(bytes, "maxp") + 4);
  for (uint32_t g = 0; g < glyphs; ++g) {
    if (U32(bytes, TableAt(bytes, "loca") + 4 * g) == U32(bytes, TableAt(bytes, "loca") + 4 * (g + 1))) continue;
    const size_t at = GlyphAt(bytes, g);
    const uint32_t xMin = U16(bytes, at + 2), xMax = U16(bytes, at + 6);
    Put16(bytes, at + 2, xMax);
    Put16(bytes, at + 6, xMin);
  }
  std::string error;
  auto font = Font::FromData("inside_out.ttf", bytes, &error);
  ASSERT_NE(font, nullptr) << error;
  DrawEverything(*font);
  EXPECT_TRUE(font->Bitmap('A').empty);
}

}  // namespace
