#pragma once
// A TrueType font read with stb_truetype. Metrics (for layout) come straight from the font
// file and need no drawing; glyph shapes are rasterised as signed distance fields into one
// atlas on first use by a drawing back end, so one atlas serves every size and outlines.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

// Where a glyph's distance field sits in the atlas, in pixels of the rasterising size.
struct GlyphBitmap {
  glm::vec4 uv{0};       // u0, v0, u1, v1
  glm::vec2 offset{0};   // from the pen position on the baseline to the bitmap's top-left, y down
  glm::vec2 size{0};
  bool empty = true;     // a space, or a glyph that did not fit
};

class Font {
 public:
  // Em size the distance fields are rasterised at, and how far (in those pixels) the field
  // reaches either side of an edge.
  static constexpr float kSdfSize = 40.0f;
  static constexpr int kSdfSpread = 5;
  static constexpr int kAtlasSize = 1024;

  // Reads the font file; null with the reason (naming the path) in `error` when it cannot.
  static std::unique_ptr<Font> Load(const std::string& path, std::string* error);
  // The same from the bytes of a font file; `path` names it in errors.
  static std::unique_ptr<Font> FromData(const std::string& path, std::vector<unsigned char> data, std::string* error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return _path; }

  // Metrics for text of `fontSize` pixels per em; y down, so descent is positive.
  float ascent(float fontSize) const { return _ascent * Scale(fontSize); }
  float descent(float fontSize) const { return _descent * Scale(fontSize); }
  float lineHeight(float fontSize) const { return (_ascent + _descent + _lineGap) * Scale(fontSize); }
  float Advance(uint32_t codepoint, float fontSize) const;
  float Kerning(uint32_t left, uint32_t right, float fontSize) const;
  bool HasGlyph(uint32_t codepoint) const;

  // The glyph's distance field, rasterised into the atlas on first call.
  const GlyphBitmap& Bitmap(uint32_t codepoint);
  const Texture& atlas() const { return *_atlas; }

 private:
  struct Metrics {
    int glyph = 0;
    float advance = 0;  // font units
  };
  Font() = default;
  float Scale(float fontSize) const { return fontSize * _emScale; }
  const Metrics& MetricsOf(uint32_t codepoint) const;

  std::string _path;
  std::vector<unsigned char> _data;
  struct Info;
  std::unique_ptr<Info> _info;
  float _emScale = 0;  // pixels per font unit at 1 px per em
  float _ascent = 0, _descent = 0, _lineGap = 0;  // font units, descent positive
  mutable std::unordered_map<uint32_t, Metrics> _metrics;
  mutable std::unordered_map<uint64_t, float> _kerning;
  std::unordered_map<uint32_t, GlyphBitmap> _bitmaps;
  std::unique_ptr<Texture> _atlas;
  glm::ivec2 _cursor{1, 1};
  int _shelfHeight = 0;
  bool _atlasFullReported = false;
};

// The process-wide fonts, by path.
namespace Fonts {
constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The font used when none is named (the command line's --font).
void SetDefaultPath(const std::string& path);
const std::string& DefaultPath();
// Loaded on first use. Null when the file cannot be read; the error naming the path is
// logged once.
Font* Default();
Font* Get(const std::string& path);
// Whether the default font can be read; the reason (naming the path) in `error` if not.
bool CheckDefault(std::string* error);
}  // namespace Fonts

}  // namespace platform
