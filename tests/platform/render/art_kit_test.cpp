#include <gtest/gtest.h>

#include <glm/glm.hpp>


#include "platform/log.h"
#include "platform/render/art_kit.h"

using namespace platform;

namespace {

TEST(ArtKit, EveryNamedSpriteIsInTheAtlasWithoutOverlap) {
  const ArtKit& kit = ArtKit::Get();
  for (const char* name : {"button", "button-pill", "panel", "bar", "white", "circle", "ring", "soft-dot", "blob-shadow", "star"})
    EXPECT_NE(kit.Find(name), nullptr) << name;

  const auto& sprites = kit.sprites();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& a = sprites[i];
    EXPECT_GE(a.pixelPosition.x, 0);
    EXPECT_LE(a.pixelPosition.x + a.pixelSize.x, ArtKit::kAtlasSize) << a.name;
    EXPECT_LE(a.pixelPosition.y + a.pixelSize.y, ArtKit::kAtlasSize) << a.name;
    EXPECT_EQ(a.texture, &kit.texture());
    for (size_t j = i + 1; j < sprites.size(); ++j) {
      const Sprite& b = sprites[j];
      bool apart = a.pixelPosition.x + a.pixelSize.x <= b.pixelPosition.x || b.pixelPosition.x + b.pixelSize.x <= a.pixelPosition.x ||
                   a.pixelPosition.y + a.pixelSize.y <= b.pixelPosition.y || b.pixelPosition.y + b.pixelSize.y <= a.pixelPosition.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
  LogCapture log;
  EXPECT_EQ(&kit.Get("no-such-sprite"), &kit.white());
  EXPECT_TRUE(log.Contains("no-such-sprite"));
  // Drawing asks every frame: the warning is not repeated.
  LogCapture again;
  kit.Get("no-such-sprite");
  EXPECT_EQ(again.Count(LogLevel::Warning), 0);
}

TEST(ArtKit, SpritesAddedAfterPackingAreRefusedAndTheLayoutStays) {
  const ArtKit& kit = ArtKit::Get();
  kit.texture();
  size_t count = kit.sprites().size();
  LogCapture log;
  EXPECT_FALSE(ArtKit::AddSprites({{"late", {8, 8}, {}, [](Painter&) {}}}));
  EXPECT_TRUE(log.Contains("ArtKit.AddSprites(AlreadyPacked, First=late)"));
  EXPECT_EQ(kit.sprites().size(), count);
  EXPECT_EQ(kit.Find("late"), nullptr);

  // Sprites meant to be tinted are white where painted.
  const Sprite& white = kit.white();
  const uint8_t* p = &kit.texture().pixels()[(static_cast<size_t>(white.pixelPosition.y + 4) * ArtKit::kAtlasSize + white.pixelPosition.x + 4) * 4];
  EXPECT_EQ(p[0] + p[1] + p[2] + p[3], 4 * 255);
}

// Painted ahead on another thread, a kit's atlas is the same as one painted when asked for.
TEST(ArtKit, PaintingAheadGivesTheSameAtlas) {
  auto recipes = [] {
    return std::vector<SpriteRecipe>{{"dot", {16, 16}, {}, [](Painter& p) {
                                        p.Fill([&](glm::vec2 q) { return Shape::Circle(q, p.centre(), 6); }, glm::vec4(1, 0.5f, 0, 1));
                                      }}};
  };
  ArtKit ahead(recipes()), asked(recipes());
  ahead.PaintAhead();
  ahead.PaintAhead();  // a second call starts nothing new
  EXPECT_EQ(ahead.texture().pixels(), asked.texture().pixels());
  EXPECT_EQ(ahead.texture().version(), asked.texture().version());
  ahead.PaintAhead();  // already painted: nothing to do
  EXPECT_EQ(ahead.texture().pixels(), asked.texture().pixels());
}

}  // namespace
