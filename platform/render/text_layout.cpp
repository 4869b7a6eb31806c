/*
 * Turns UTF-8 text into positioned glyphs grouped in lines. LayoutText decodes the text and feeds
 * it word by word to LineBuilder, which places glyphs from x = 0 and records each line as it
 * closes. Alignment and baselines come in a second pass, because an unwrapped block's width is
 * known only once its lines are. MeasureText runs the same layout, so its sizes agree with what is
 * laid out.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/render/font.h"

namespace platform {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto byte = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length, 0 for a byte that cannot start a character. C3 A9
    // has length 2: 3 shifted by 6, plus 0x29, is 0xE9.
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xe ? 3 : (byte >> 3) == 0x1e ? 4 : 0;
    char32_t cp = length == 1 ? byte : length == 2 ? byte & 0x1f : length == 3 ? byte & 0x0f : byte & 0x07;
    bool valid = length > 0 && i + length <= s.size();
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if ((next >> 6) != 0x2) valid = false;
      cp = (cp << 6) | (next & 0x3f);
    }
    if (!valid || cp > 0x10ffff) {
      out.push_back(0xfffd);
      // Only one byte is skipped, so decoding picks up again at the next good lead byte: E2 82 41
      // gives two replacement characters, then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

class LineBuilder {
 public:
  LineBuilder(const Font& font, const TextLayoutOptions& options, TextLayout& out)
      : _font(font), _options(options), _out(out), _spaceAdvance(font.Advance(' ', options.fontSize)) {}

  // Must add up advances and kerning just as PlaceRun moves the pen, or words would break at the
  // wrong place.
  float WordWidth(const std::u32string& text, size_t begin, size_t end) const {
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
      width += _font.Advance(text[i], _options.fontSize);
      if (i + 1 < end) width += _font.Kerning(text[i], text[i + 1], _options.fontSize);
    }
    return width;
  }

  // Adds a word after `spaces` spaces on the current line, breaking first if it does not fit.
  void AddWord(const std::u32string& text, size_t begin, size_t end, int spaces) {
    float width = WordWidth(text, begin, end);
    bool wrapping = _options.maxWidth > 0.0f;
    // With a limit of 100, the pen at 70, one space of 5 and a word of 30, the sum is 105 and the
    // word moves down. The first word on a line never breaks here, which avoids an empty line.
    if (wrapping && _hasWord && _pen + spaces * _spaceAdvance + width > _options.maxWidth) {
      BreakLine();
      spaces = 0;
    }
    // When wrapping, spaces at the start of a line are dropped; without wrapping they stay as
    // indentation.
    if (_hasWord || !wrapping) _pen += spaces * _spaceAdvance;
    if (wrapping && !_hasWord && width > _options.maxWidth) {
      AddLongWord(text, begin, end);
      return;
    }
    PlaceRun(text, begin, end);
  }

  void TrailingSpaces(int spaces) {
    // Wrapped lines leave trailing spaces out of their width, so they do not push centred or
    // right-aligned text aside.
    if (_options.maxWidth <= 0.0f) _pen += spaces * _spaceAdvance;
  }

  void BreakLine() {
    Finish();
    ++_line;
    _pen = 0;
    _hasWord = false;
    _lineStart = static_cast<int>(_out.glyphs.size());
  }

  void Finish() {
    TextLine line;
    line.begin = _lineStart;
    // The end is exclusive, so an empty line has begin equal to end and still takes up a line's
    // height.
    line.end = static_cast<int>(_out.glyphs.size());
    line.width = _pen;
    _out.lines.push_back(line);
  }

 private:
  void PlaceRun(const std::u32string& text, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      // y is a placeholder until LayoutText sets the baseline.
      _out.glyphs.push_back({static_cast<uint32_t>(text[i]), {_pen, 0.0f}, _line});
      _pen += _font.Advance(text[i], _options.fontSize);
      if (i + 1 < end) _pen += _font.Kerning(text[i], text[i + 1], _options.fontSize);
    }
    _hasWord = true;
  }

  // A word wider than a whole line is broken between characters.
  void AddLongWord(const std::u32string& text, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      float advance = _font.Advance(text[i], _options.fontSize);
      // Each line takes at least one character, even one wider than the limit.
      if (_hasWord && _pen + advance > _options.maxWidth) BreakLine();
      PlaceRun(text, i, i + 1);
    }
  }

  const Font& _font;
  const TextLayoutOptions& _options;
  TextLayout& _out;
  float _spaceAdvance;
  float _pen = 0;
  int _line = 0;
  int _lineStart = 0;
  // Whether the current line holds any glyphs yet; it decides both breaking and the dropping of
  // spaces.
  bool _hasWord = false;
};

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutOptions& options) {
  TextLayout layout;
  layout.fontSize = options.fontSize;
  layout.lineHeight = font.lineHeight(options.fontSize) * options.lineSpacing;
  std::u32string text = DecodeUtf8(utf8);
  LineBuilder builder(font, options, layout);
  size_t i = 0;
  while (i <= text.size()) {
    int spaces = 0;
    while (i < text.size() && IsSpace(text[i])) ++spaces, ++i;
    size_t begin = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '\n') ++i;
    if (i > begin)
      builder.AddWord(text, begin, i, spaces);
    else
      builder.TrailingSpaces(spaces);
    if (i >= text.size()) break;
    if (text[i] == '\n') {
      builder.BreakLine();
      ++i;
    }
  }
  // Closes the last line, which no newline ends: empty text gives one empty line, and "a\n" gives
  // two lines.
  builder.Finish();

  // Lines align within the wrap limit if there is one, otherwise within the widest line.
  float blockWidth = options.maxWidth;
  if (blockWidth <= 0.0f)
    for (const TextLine& line : layout.lines) blockWidth = std::max(blockWidth, line.width);
  float ascent = font.ascent(options.fontSize);
  for (size_t l = 0; l < layout.lines.size(); ++l) {
    TextLine& line = layout.lines[l];
    line.baseline = ascent + static_cast<float>(l) * layout.lineHeight;
    // In a block 100 wide, a line of 60 moves by 20 when centred and by 40 when right-aligned.
    float shift = options.align == TextAlign::Left     ? 0.0f
                  : options.align == TextAlign::Center ? (blockWidth - line.width) * 0.5f
                                                       : blockWidth - line.width;
    for (int g = line.begin; g < line.end; ++g) {
      layout.glyphs[g].origin.x += shift;
      layout.glyphs[g].origin.y = line.baseline;
    }
  }
  layout.size = {blockWidth, static_cast<float>(layout.lines.size()) * layout.lineHeight};
  return layout;
}

glm::vec2 MeasureText(const Font& font, std::string_view utf8, float fontSize, float maxWidth) {
  TextLayoutOptions options;
  options.fontSize = fontSize;
  options.maxWidth = maxWidth;
  TextLayout layout = LayoutText(font, utf8, options);
  // A wrapped layout reports the limit as its width, so the widest line replaces it here.
  if (maxWidth > 0.0f) {
    float widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    layout.size.x = widest;
  }
  return layout.size;
}

glm::vec2 AlignInRect(glm::vec2 size, const UiRect& rect, TextAlign align, TextVerticalAlign verticalAlign) {
  glm::vec2 p = rect.position;
  // Text larger than the rectangle gives a negative offset, so it overhangs both sides equally.
  if (align == TextAlign::Center) p.x += (rect.size.x - size.x) * 0.5f;
  if (align == TextAlign::Right) p.x += rect.size.x - size.x;
  if (verticalAlign == TextVerticalAlign::Middle) p.y += (rect.size.y - size.y) * 0.5f;
  if (verticalAlign == TextVerticalAlign::Bottom) p.y += rect.size.y - size.y;
  return p;
}

}  // namespace platform
