/*
 * Lays out short texts in the default font and checks line breaks, glyph positions, alignment,
 * UTF-8 decoding and the glyph atlas. Expected sizes come from the font's own measures instead of
 * fixed numbers, so the tests do not depend on one typeface. Layout results hold glyphs and lines,
 * where a line's begin is an index into the glyphs and not into the text.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/render/font.h"
#include "platform/render/text_layout.h"

using namespace platform;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font = Fonts::Default();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the font
    // without checking it again.
    ASSERT_NE(font, nullptr) << "the default font " << Fonts::DefaultPath() << " is needed";
  }
  // A maxWidth of 0 means no limit: lines then end only at newlines.
  TextLayout Layout(std::string_view text, float maxWidth = 0, TextAlign align = TextAlign::Left) {
    TextLayoutOptions options;
    options.fontSize = 20;
    options.maxWidth = maxWidth;
    options.align = align;
    return LayoutText(*font, text, options);
  }
  Font* font = nullptr;
};

TEST_F(TextLayoutTest, MeasuresOneLineFromTheFontsAdvancesAndLineHeight) {
  TextLayout layout = Layout("Hello");
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_EQ(layout.glyphs.size(), 5u);
  EXPECT_NEAR(layout.size.y, font->lineHeight(20), 1e-4f);
  EXPECT_GT(layout.size.x, 20.0f);
  // Baselines are measured down from the top of the block, so the first lies one ascent below it.
  EXPECT_NEAR(layout.lines[0].baseline, font->ascent(20), 1e-4f);
  // Twice the size, twice the width.
  EXPECT_NEAR(MeasureText(*font, "Hello", 40).x, layout.size.x * 2, 1e-3f);
  // Spaces advance the pen but are no glyphs.
  TextLayout spaced = Layout("a b");
  EXPECT_EQ(spaced.glyphs.size(), 2u);
  // The pen moves over the letter and the space, so the space shows up only as a gap between the
  // two glyphs.
  EXPECT_NEAR(spaced.glyphs[1].origin.x - spaced.glyphs[0].origin.x,
              font->Advance('a', 20) + font->Advance(' ', 20), 1e-3f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesToTheWidthAndBreaksWordsLongerThanALine) {
  // One unit of slack keeps rounding from pushing the second word onto a new line.
  const float width = MeasureText(*font, "one two", 20).x + 1.0f;
  TextLayout layout = Layout("one two  one two", width);
  ASSERT_EQ(layout.lines.size(), 2u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, width);
  // The break falls at the double space, and both spaces vanish there: the second line starts with
  // the "o" of "one", at x = 0.
  EXPECT_EQ(layout.glyphs[layout.lines[1].begin].codepoint, static_cast<uint32_t>('o'));
  EXPECT_FLOAT_EQ(layout.glyphs[layout.lines[1].begin].origin.x, 0.0f) << "no leading space on a broken line";
  EXPECT_NEAR(layout.size.y, 2 * font->lineHeight(20), 1e-3f);

  TextLayout longWord = Layout("abcdefghijklmnopqrstuvwxyz", 60);
  EXPECT_GT(longWord.lines.size(), 2u);
  for (const TextLine& line : longWord.lines) EXPECT_LE(line.width, 60.0f);
  // A word too long for the line is cut between letters, and none of them is lost or added.
  EXPECT_EQ(longWord.glyphs.size(), 26u);

  TextLayout breaks = Layout("a\n\nb");
  EXPECT_EQ(breaks.lines.size(), 3u) << "a blank line stays";
  // Empty text still makes one line, of zero width.
  EXPECT_EQ(Layout("").lines.size(), 1u);
  EXPECT_EQ(Layout("").size.x, 0.0f);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBlockAndBlocksInARect) {
  TextLayout centred = Layout("wide line here\nab", 0, TextAlign::Center);
  const TextLine& shorter = centred.lines[1];
  float left = centred.glyphs[shorter.begin].origin.x;
  // With no maxWidth the block is as wide as its longest line, and the shorter line is indented by
  // half of what is left over.
  EXPECT_NEAR(left, (centred.size.x - shorter.width) * 0.5f, 1e-3f);
  TextLayout right = Layout("wide line here\nab", 0, TextAlign::Right);
  EXPECT_NEAR(right.glyphs[right.lines[1].begin].origin.x, right.size.x - right.lines[1].width, 1e-3f);

  UiRect rect{{10, 20}, {200, 100}};
  struct Case {
    TextAlign h;
    TextVerticalAlign v;
    glm::vec2 expected;
  } cases[] = {
      {TextAlign::Left, TextVerticalAlign::Top, {10, 20}},
      {TextAlign::Center, TextVerticalAlign::Middle, {85, 55}},
      {TextAlign::Right, TextVerticalAlign::Bottom, {160, 90}},
  };
  // A 50 by 30 block leaves 150 by 70 free in the rect. The middle case takes half of each, 10 +
  // 75 = 85 and 20 + 35 = 55; the last takes all, 160 and 90.
  for (const Case& c : cases) EXPECT_EQ(AlignInRect({50, 30}, rect, c.h, c.v), c.expected);
}

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xc3\xa9\xe2\x82\xac"), std::u32string(U"a\u00e9\u20ac"));
  // A lead byte with its follower cut off becomes one replacement character, and the text before
  // it is kept.
  EXPECT_EQ(DecodeUtf8("a\xc3"), std::u32string(U"a\ufffd"));
  // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
  // one.
  EXPECT_EQ(DecodeUtf8("\xff" "b"), std::u32string(U"\ufffdb"));
  EXPECT_EQ(Layout("\xc3\xa9t\xc3\xa9").glyphs.size(), 3u);
}

TEST(Fonts, AMissingFontIsReportedWithItsPath) {
  std::string error;
  EXPECT_EQ(Font::Load("/no/such/font.ttf", &error), nullptr);
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos);
  // The capture must exist before Fonts::Get runs, since Get reports through the log, whereas
  // Font::Load fills the caller's string.
  LogCapture log;
  EXPECT_EQ(Fonts::Get("/no/such/font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
}

TEST(Fonts, GlyphFieldsAreRasterisedIntoTheAtlasOnce) {
  Font* font = Fonts::Default();
  ASSERT_NE(font, nullptr);
  const GlyphBitmap& a = font->Bitmap('A');
  // Read after the first request for "A", so that drawing it is already counted and any later rise
  // would mean the atlas was changed again.
  uint32_t version = font->atlas().version();
  EXPECT_FALSE(a.empty);
  EXPECT_GT(a.size.x, 0.0f);
  EXPECT_TRUE(font->Bitmap(' ').empty);
  // The same address comes back, even after another glyph was asked for in between.
  EXPECT_EQ(&font->Bitmap('A'), &a);
  EXPECT_EQ(font->atlas().version(), version) << "no second rasterising";
  // The field is inside-bright: the middle row of an 'l' crosses the edge value.
  const GlyphBitmap& l = font->Bitmap('l');
  // The uv holds the left and top edges in x and y and the right and bottom in z and w, as
  // fractions of the atlas. Multiplying by its size gives pixels.
  int x0 = static_cast<int>(l.uv.x * Font::kAtlasSize), x1 = static_cast<int>(l.uv.z * Font::kAtlasSize);
  int y = static_cast<int>((l.uv.y + l.uv.w) * 0.5f * Font::kAtlasSize);
  uint8_t brightest = 0;
  for (int x = x0; x < x1; ++x) brightest = std::max(brightest, font->atlas().pixels()[static_cast<size_t>(y) * Font::kAtlasSize + x]);
  EXPECT_GT(brightest, 128);
}

}  // namespace
