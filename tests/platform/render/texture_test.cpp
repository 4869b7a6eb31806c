#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

using platform::HalfSizeRgba;
using platform::Texture;

namespace {

std::vector<uint8_t> Grey(std::initializer_list<uint8_t> values) {
  std::vector<uint8_t> rgba;
  for (uint8_t v : values) rgba.insert(rgba.end(), {v, v, v, 255});
  return rgba;
}

// Each pixel of the smaller level is the rounded mean of the 2 x 2 it covers; odd edges
// repeat the last row or column, and nothing shrinks below one pixel.
TEST(HalfSizeRgba, AveragesEachTwoByTwo) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<uint8_t> pixels, expected;
  };
  const Case cases[] = {
      {"2x2", 2, 2, Grey({0, 10, 20, 31}), Grey({15})},
      {"4x2", 4, 2, Grey({0, 0, 255, 255, 0, 0, 255, 254}), Grey({0, 255})},
      {"3x1 odd", 3, 1, Grey({10, 20, 30}), Grey({15})},
      {"1x1", 1, 1, Grey({77}), Grey({77})},
      {"1x3 odd", 1, 3, Grey({0, 100, 200}), Grey({50})},
  };
  for (const Case& c : cases) EXPECT_EQ(HalfSizeRgba(c.pixels, c.width, c.height), c.expected) << c.name;

  // Channels are averaged apart: alpha is not folded into colour.
  std::vector<uint8_t> mixed = {255, 0, 0, 0, 0, 255, 0, 255, 255, 0, 0, 0, 0, 255, 0, 255};
  EXPECT_EQ(HalfSizeRgba(mixed, 2, 2), (std::vector<uint8_t>{128, 128, 0, 128}));
}

// The mip levels are kept between uploads, and made again once the pixels change.
TEST(Texture, MipLevelsFollowThePixels) {
  Texture texture(4, 2, platform::TextureFormat::Rgba8);
  ASSERT_EQ(texture.mipLevels().size(), static_cast<size_t>(Texture::kMipLevels));
  EXPECT_EQ(texture.mipLevels()[0], HalfSizeRgba(texture.pixels(), 4, 2));
  std::fill(texture.mutablePixels().begin(), texture.mutablePixels().end(), 200);
  texture.MarkChanged();
  std::vector<uint8_t> half = HalfSizeRgba(texture.pixels(), 4, 2);
  EXPECT_EQ(texture.mipLevels()[0], half);
  EXPECT_EQ(texture.mipLevels()[1], HalfSizeRgba(half, 2, 1));
}

}  // namespace
