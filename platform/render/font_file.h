#pragma once
// Reading a TrueType file safely. The glyph reader trusts every offset in the file, so a
// damaged font could make it read far outside it; the file is checked first, and kept with
// a guard band of zeros behind it so the reader's 16-bit offsets cannot leave the buffer.
#include <cstddef>
#include <string>
#include <vector>

namespace platform::FontFile {

// Larger than any font the game ships or the system has, small enough to read at start-up.
inline constexpr size_t kMaxBytes = 64u << 20;
// Every 16-bit offset chain the reader follows from a table ends within this many bytes.
inline constexpr size_t kGuardBytes = 1u << 20;
// A composite glyph expands to at most this many simple glyphs.
inline constexpr int kMaxGlyphParts = 256;

// The whole file; empty with the reason in `problem` when it cannot be read, is not a
// regular file or is too large.
std::vector<unsigned char> Read(const std::string& path, std::string* problem);

// Whether the first `size` bytes of `data` hold a font the reader can use without reading
// outside them (or past the guard band): the table directory, the tables it needs and their
// sizes, the character map, every glyph outline and the kerning classes. The reason otherwise.
bool Check(const unsigned char* data, size_t size, std::string* problem);

}  // namespace platform::FontFile
