/*
 * Holds an image's pixels and builds its smaller mip levels on demand. The constructor takes each
 * id from an atomic counter, so ids stay distinct across threads; mipLevels() chains HalfSizeRgba
 * and keeps the result until MarkChanged() raises the version.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _id(g_nextTextureId++) {
  _pixels.assign(static_cast<size_t>(width) * height * channels(), 0);
}

// _version starts at 1 and _mipVersion at 0, so the first call builds. HalfSizeRgba reads four
// bytes per pixel, so the format must be Rgba8.
const std::vector<std::vector<uint8_t>>& Texture::mipLevels() const {
  if (_mipVersion == _version) return _mipLevels;
  _mipLevels.clear();
  _mipLevels.reserve(kMipLevels);  // `level` points into it
  const std::vector<uint8_t>* level = &_pixels;
  int width = _width, height = _height;
  for (int i = 0; i < kMipLevels; ++i) {
    _mipLevels.push_back(HalfSizeRgba(*level, width, height));
    level = &_mipLevels.back();
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  _mipVersion = _version;
  return _mipLevels;
}

std::vector<uint8_t> HalfSizeRgba(const std::vector<uint8_t>& rgba, int width, int height) {
  int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  std::vector<uint8_t> half(static_cast<size_t>(w) * h * 4);
  // The clamp matters only when a side is 1: width 5 gives w = 2 and reads columns 0 to 3.
  auto at = [&](int x, int y, int c) {
    return rgba[(static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * 4 + c];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1.
        half[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
  return half;
}

}  // namespace platform
