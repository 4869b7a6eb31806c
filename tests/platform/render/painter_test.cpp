#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/render/painter.h"

using namespace platform;
using glm::vec2;
using glm::vec4;

namespace {

Sprite Region(glm::ivec2 position, glm::ivec2 size) {
  Sprite sprite;
  sprite.pixelPosition = position;
  sprite.pixelSize = size;
  return sprite;
}

// The painter looks at blocks of pixels to skip what a shape misses or covers whole; each
// shape must come out as it does painted one pixel at a time (a one-pixel sprite per pixel),
// on sprites whose sizes end in part-blocks, with see-through and opaque colours.
TEST(Painter, FillsMatchPaintingPixelByPixel) {
  struct Case {
    const char* name;
    Sdf shape;
  };
  const std::vector<vec2> star = Shape::StarPolygon({18, 15}, 14, 5, 5);
  const Case cases[] = {
      {"circle", [](vec2 p) { return Shape::Circle(p, {20, 14}, 9.3f); }},
      {"star", [&](vec2 p) { return Shape::Polygon(p, star); }},
      {"ring cut from a box", [](vec2 p) {
         return std::max(Shape::RoundedBox(p, {18, 14}, {15, 11}, 4), -(std::abs(Shape::Circle(p, {18, 14}, 7)) - 2));
       }},
      {"thin line", [](vec2 p) { return Shape::Segment(p, {1, 27}, {36, 2}, 0.4f); }},
      {"everything", [](vec2) { return -100.0f; }},
      {"nothing", [](vec2) { return 100.0f; }},
  };
  const glm::ivec2 size(37, 29);
  for (const Case& c : cases) {
    Texture blocks(64, 32, TextureFormat::Rgba8), pixels(64, 32, TextureFormat::Rgba8);
    // `offset`: where the painter's sprite starts within the shape.
    auto paint = [&](Painter& painter, vec2 offset) {
      Sdf shape = [&](vec2 p) { return c.shape(p + offset); };
      painter.Fill(shape, vec4(0.2f, 0.6f, 0.9f, 0.55f));
      painter.FillWith(shape, [&](vec2 p) { return vec4((p.x + offset.x) / 40.0f, 0.3f, (p.y + offset.y) / 30.0f, 1.0f); });
      painter.Fill(shape, vec4(1, 1, 1, 0.3f));
    };
    Painter whole(blocks, Region({3, 1}, size));
    paint(whole, vec2(0));
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x) {
        Painter one(pixels, Region({3 + x, 1 + y}, {1, 1}));
        paint(one, vec2(x, y));
      }
    EXPECT_EQ(blocks.pixels(), pixels.pixels()) << c.name;
  }
}

// Colours land on the nearest byte, halves rounding up, blended or not.
TEST(Painter, ColoursRoundToTheNearestByte) {
  struct Case {
    vec4 colour;
    uint8_t red, alpha;
  };
  const Case cases[] = {
      {{0.5f / 255, 0, 0, 1}, 1, 255},
      {{0.49f / 255, 0, 0, 1}, 0, 255},
      {{1, 0, 0, 1}, 255, 255},
      {{1.5f / 255, 0, 0, 1}, 2, 255},
      {{1, 0, 0, 0.5f}, 255, 128},
      {{1, 0, 0, 0.7f / 255}, 255, 1},
  };
  for (const Case& c : cases) {
    Texture atlas(2, 2, TextureFormat::Rgba8);
    Painter painter(atlas, Region({0, 0}, {2, 2}));
    painter.Fill([](vec2) { return -10.0f; }, c.colour);
    EXPECT_EQ(atlas.pixels()[0], c.red) << c.colour.r * 255;
    EXPECT_EQ(atlas.pixels()[3], c.alpha) << c.colour.a * 255;
  }
}

}  // namespace
