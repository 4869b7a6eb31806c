#pragma once
// An image in memory that back ends upload on first use and again whenever its version
// changes. Row 0 is the top of the image and has v = 0.
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace platform {

enum class TextureFormat : uint8_t { Rgba8, R8 };

class Texture {
 public:
  Texture(int width, int height, TextureFormat format);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }
  int channels() const { return _format == TextureFormat::Rgba8 ? 4 : 1; }
  const std::vector<uint8_t>& pixels() const { return _pixels; }
  // Writable pixels; call MarkChanged() after writing so back ends upload again.
  std::vector<uint8_t>& mutablePixels() { return _pixels; }
  void MarkChanged() { ++_version; }
  uint64_t id() const { return _id; }
  uint32_t version() const { return _version; }
  // The mip levels below the pixels of a colour texture, each half the one before (see
  // HalfSizeRgba). Made once for each version of the pixels, so a thread that paints the
  // texture can make them too, before the upload needs them.
  static constexpr int kMipLevels = 2;
  const std::vector<std::vector<uint8_t>>& mipLevels() const;

  bool linearFilter = true;

 private:
  int _width;
  int _height;
  TextureFormat _format;
  std::vector<uint8_t> _pixels;
  uint64_t _id;
  uint32_t _version = 1;
  mutable std::vector<std::vector<uint8_t>> _mipLevels;
  mutable uint32_t _mipVersion = 0;
};

// The next smaller mip level of RGBA rows: half the size (rounded down, at least 1), each
// pixel the mean of the 2 x 2 it covers (the last row or column repeated on odd sizes).
// Made on the CPU because software drivers compile a whole blit pipeline to do it.
std::vector<uint8_t> HalfSizeRgba(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace platform
