/*
 * Reads a TrueType font through stb_truetype, caches glyph metrics and kerning in font units, and
 * packs glyph distance fields into one atlas. Loading reads the file, runs FontFile::Check on the
 * bytes and only then lets the library parse them. Advances, kerning and bitmaps all go through
 * MetricsOf to turn a codepoint into a glyph. The Fonts functions share one process-wide registry
 * of loaded fonts and of paths that Get could not load.
 */
#include "platform/render/font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/log.h"
#include "platform/render/font_file.h"

namespace platform {

struct Font::Info {
  stbtt_fontinfo font;
};

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
  std::string problem;
  std::vector<unsigned char> data = FontFile::Read(path, &problem);
  if (!problem.empty()) {
    if (error) *error = "font " + path + ": " + problem;
    return nullptr;
  }
  return FromData(path, std::move(data), error);
}

std::unique_ptr<Font> Font::FromData(const std::string& path, std::vector<unsigned char> data, std::string* error) {
  std::unique_ptr<Font> font(new Font());
  font->_path = path;
  font->_info = std::make_unique<Info>();
  std::string problem;
  size_t size = data.size();
  // Zero bytes after the file keep short reads past its end inside the buffer; size still holds
  // the real length for the check.
  data.resize(size + FontFile::kGuardBytes, 0);
  // stb_truetype keeps a pointer to these bytes instead of a copy, so they must be in _data before
  // the font is initialised and must not move afterwards.
  font->_data = std::move(data);
  if (FontFile::Check(font->_data.data(), size, &problem) && !stbtt_InitFont(&font->_info->font, font->_data.data(), 0))
    problem = "not a TrueType font";
  if (!problem.empty()) {
    if (error) *error = "font " + path + ": " + problem;
    return nullptr;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font->_info->font, &ascent, &descent, &gap);
  font->_ascent = static_cast<float>(ascent);
  // The library gives descent as a negative number below the baseline; here it is stored positive.
  font->_descent = static_cast<float>(-descent);
  font->_lineGap = static_cast<float>(gap);
  // For a font of 2048 units per em this is 1 / 2048, so an advance of 1024 units at size 32 comes
  // to 16 pixels.
  font->_emScale = stbtt_ScaleForMappingEmToPixels(&font->_info->font, 1.0f);
  font->_atlas = std::make_unique<Texture>(kAtlasSize, kAtlasSize, TextureFormat::R8);
  return font;
}

Font::~Font() = default;

const Font::Metrics& Font::MetricsOf(uint32_t codepoint) const {
  auto it = _metrics.find(codepoint);
  if (it != _metrics.end()) return it->second;
  Metrics m;
  // An unmapped codepoint gives glyph 0, the missing glyph, which is what HasGlyph tests for.
  m.glyph = stbtt_FindGlyphIndex(&_info->font, static_cast<int>(codepoint));
  // A damaged character map may name glyphs the font does not have: those are missing.
  if (m.glyph < 0 || m.glyph >= _info->font.numGlyphs) m.glyph = 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&_info->font, m.glyph, &advance, &bearing);
  m.advance = static_cast<float>(advance);
  // References into an unordered_map survive later insertions, so the returned one stays valid as
  // the cache grows.
  return _metrics.emplace(codepoint, m).first->second;
}

float Font::Advance(uint32_t codepoint, float fontSize) const { return MetricsOf(codepoint).advance * Scale(fontSize); }

bool Font::HasGlyph(uint32_t codepoint) const { return MetricsOf(codepoint).glyph != 0; }

float Font::Kerning(uint32_t left, uint32_t right, float fontSize) const {
  // The left codepoint fills the high 32 bits, so a pair and its reverse have separate entries.
  uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
  auto it = _kerning.find(key);
  if (it == _kerning.end()) {
    int units = stbtt_GetGlyphKernAdvance(&_info->font, MetricsOf(left).glyph, MetricsOf(right).glyph);
    it = _kerning.emplace(key, static_cast<float>(units)).first;
  }
  return it->second * Scale(fontSize);
}

const GlyphBitmap& Font::Bitmap(uint32_t codepoint) {
  auto it = _bitmaps.find(codepoint);
  if (it != _bitmaps.end()) return it->second;
  GlyphBitmap bitmap;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  const float onEdge = 128.0f;
  // A glyph larger than the atlas cannot be kept, and a huge one would not even be allocated;
  // a damaged glyph box turned inside out would make the field's size negative.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&_info->font, MetricsOf(codepoint).glyph, Scale(kSdfSize), Scale(kSdfSize), &x0, &y0, &x1, &y1);
  // The field adds the spread on both sides, 10 pixels per dimension, so a box 1014 wide just
  // passes this test and 1015 is refused.
  if (x1 < x0 || y1 < y0 || x1 - x0 + 2 * kSdfSpread > kAtlasSize || y1 - y0 + 2 * kSdfSpread > kAtlasSize)
    return _bitmaps.emplace(codepoint, bitmap).first->second;
  // Values are 128 on the outline and change by 128 / 5 = 25.6 per pixel, falling to 0 five pixels
  // outside it.
  unsigned char* sdf = stbtt_GetGlyphSDF(&_info->font, Scale(kSdfSize), MetricsOf(codepoint).glyph, kSdfSpread,
                                         static_cast<unsigned char>(onEdge), onEdge / kSdfSpread, &width, &height,
                                         &xoff, &yoff);
  if (sdf && width > 0 && height > 0) {
    // Glyphs fill a shelf from left to right; a new shelf starts below the tallest glyph of the
    // last one. The one-pixel gaps keep neighbours from bleeding into each other when sampled.
    if (_cursor.x + width + 1 > kAtlasSize) {
      _cursor = {1, _cursor.y + _shelfHeight + 1};
      _shelfHeight = 0;
    }
    if (_cursor.y + height + 1 > kAtlasSize) {
      if (!_atlasFullReported) Log::Warning("Font.Bitmap(glyph atlas full; further glyphs are not drawn)");
      _atlasFullReported = true;
    } else {
      auto& pixels = _atlas->mutablePixels();
      for (int y = 0; y < height; ++y)
        std::copy_n(sdf + y * width, width, &pixels[static_cast<size_t>(_cursor.y + y) * kAtlasSize + _cursor.x]);
      bitmap.uv = glm::vec4(_cursor.x, _cursor.y, _cursor.x + width, _cursor.y + height) / static_cast<float>(kAtlasSize);
      bitmap.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
      bitmap.size = {static_cast<float>(width), static_cast<float>(height)};
      bitmap.empty = false;
      _cursor.x += width + 1;
      _shelfHeight = std::max(_shelfHeight, height);
      _atlas->MarkChanged();
    }
  }
  if (sdf) stbtt_FreeSDF(sdf, nullptr);
  // A glyph that found no room is cached too, as empty, so it is not rasterised again on every
  // draw.
  return _bitmaps.emplace(codepoint, bitmap).first->second;
}

// ---------------------------------------------------------------- the process-wide fonts

namespace {
struct FontRegistry {
  std::string defaultPath = Fonts::kDefaultPath;
  std::map<std::string, std::unique_ptr<Font>> loaded;
  std::set<std::string> failed;
};
FontRegistry& Registry() {
  static FontRegistry registry;
  return registry;
}
}  // namespace

namespace Fonts {

void SetDefaultPath(const std::string& path) { Registry().defaultPath = path.empty() ? kDefaultPath : path; }

const std::string& DefaultPath() { return Registry().defaultPath; }

Font* Get(const std::string& path) {
  FontRegistry& registry = Registry();
  auto it = registry.loaded.find(path);
  if (it != registry.loaded.end()) return it->second.get();
  // A path that failed once is not read again, which keeps the error to one log line.
  if (registry.failed.count(path)) return nullptr;
  std::string error;
  std::unique_ptr<Font> font = Font::Load(path, &error);
  if (!font) {
    Log::Error("Fonts.Get(" + error + ")");
    registry.failed.insert(path);
    return nullptr;
  }
  return registry.loaded.emplace(path, std::move(font)).first->second.get();
}

Font* Default() { return Get(DefaultPath()); }

bool CheckDefault(std::string* error) {
  FontRegistry& registry = Registry();
  if (registry.loaded.count(DefaultPath())) return true;
  // A failure here goes only to the caller and is not recorded in the registry, so a later Get
  // tries the file itself and logs.
  std::unique_ptr<Font> font = Font::Load(DefaultPath(), error);
  if (!font) return false;
  // Kept: the first text drawn would read the same file again.
  registry.loaded.emplace(DefaultPath(), std::move(font));
  return true;
}

}  // namespace Fonts

}  // namespace platform
