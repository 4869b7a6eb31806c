// Any damaged copy of the default font either is refused or serves every question text drawing
// asks of it without reading outside itself. An input is a list of changes to the default font:
// a cut when the first byte is odd, then (place, byte) changes. Whole small font files are
// `fuzz_font_file`'s job.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "font_questions.h"
#include "fuzz_support.h"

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
  std::vector<unsigned char> bytes = DefaultFont();
  if (data[0] & 1) bytes.resize(Number(data + 1) % bytes.size());
  size_t at = 4;
  for (; at + 4 <= size && !bytes.empty(); at += 4) bytes[Number(data + at) % bytes.size()] = data[at + 3];
  const size_t tail = size - at;
  std::string error;
  auto font = platform::Font::FromData("fuzz.ttf", std::move(bytes), &error);
  if (!font) {
    fuzz::Check(!error.empty(), "a refused font says why");
    return 0;
  }
  // The leftover bytes pick the glyphs drawn.
  fuzz::AskEverything(*font, data + at, tail);
  return 0;
}
