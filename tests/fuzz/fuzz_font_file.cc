// Any small font file either is refused or answers every question text drawing asks of it.
// The seed is a few-glyph font with kerning, so inputs stay small and the run fast; damaged
// copies of the full default font are `fuzz_font`'s job.
#include <cstdint>
#include <vector>

#include "font_questions.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (platform::Log::SetPrintLevel(platform::LogLevel::Error), true);
  (void)quiet;
  std::string error;
  auto font = platform::Font::FromData("fuzz.ttf", std::vector<unsigned char>(data, data + size), &error);
  if (!font) {
    fuzz::Check(!error.empty(), "a refused font says why");
    return 0;
  }
  // The last bytes pick the glyphs drawn.
  const size_t picks = size < 2 ? size : 2;
  fuzz::AskEverything(*font, data + size - picks, picks);
  return 0;
}
