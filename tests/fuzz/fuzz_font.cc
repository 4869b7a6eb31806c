// Any font file either is refused or serves every question text drawing asks of it (metrics,
// kerning, glyph fields) without reading outside itself. An input starting with 0 is a font
// file of its own; any other is a list of changes to the default font (a cut, then bytes).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_support.h"
#include "platform/render/font.h"

namespace {

const std::vector<unsigned char>& DefaultFont() {
  static const std::vector<unsigned char> bytes = [] {
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    std::ifstream in(platform::Fonts::kDefaultPath, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  fuzz::Check(!bytes.empty(), "the default font is installed");
  return bytes;
}

uint32_t Number(const uint8_t* data) { return (data[0] << 16) | (data[1] << 8) | data[2]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  std::vector<unsigned char> bytes;
  size_t tail = size;
  if (data[0] == 0) {
    bytes.assign(data + 1, data + size);
    tail = 0;
  } else {
    bytes = DefaultFont();
    // A cut at the first number when the first byte is odd, then (place, byte) changes.
    if (data[0] & 1) bytes.resize(Number(data + 1) % bytes.size());
    size_t at = 4;
    for (; at + 4 <= size && !bytes.empty(); at += 4) bytes[Number(data + at) % bytes.size()] = data[at + 3];
    tail = size - at;
  }
  std::string error;
  auto font = platform::Font::FromData("fuzz.ttf", std::move(bytes), &error);
  if (!font) {
    fuzz::Check(!error.empty(), "a refused font says why");
    return 0;
  }
  font->lineHeight(20.0f);
  uint32_t previous = 'A';
  for (uint32_t c : {uint32_t{'g'}, uint32_t{0xe9}, uint32_t{0x1f600}}) {
    font->Advance(c, 20.0f);
    font->Kerning(previous, c, 20.0f);
    previous = c;
  }
  // The leftover bytes pick the glyphs drawn (at most two: fields are slow to rasterise).
  for (size_t i = 0; i < 2; ++i) font->Bitmap(i < tail ? data[size - 1 - i] : 'A' + static_cast<uint32_t>(i));
  return 0;
}
