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
    EXPECT_GE(a.pixelPosition.y, 0);
    EXPECT_LE(a.pixelPosition.x + a.pixelSize.x, ArtKit::kAtlasWidth) << a.name;
    EXPECT_LE(a.pixelPosition.y + a.pixelSize.y, ArtKit::kAtlasHeight) << a.name;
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
  const uint8_t* p = &kit.texture().pixels()[(static_cast<size_t>(white.pixelPosition.y + 4) * ArtKit::kAtlasWidth + white.pixelPosition.x + 4) * 4];
  EXPECT_EQ(p[0] + p[1] + p[2] + p[3], 4 * 255);
}

// Sprites beyond the atlas's room are left out with an error, never painted past its pixels;
// the rest, smaller ones after them among, are packed and painted as usual.
TEST(ArtKit, SpritesTheAtlasHasNoRoomForAreLeftOut) {
  std::vector<SpriteRecipe> recipes;
  int painted = 0;
  for (int i = 0; i < 40; ++i)
    recipes.push_back({"big-" + std::to_string(i), {200, 200}, {}, [&painted](Painter& p) {
                         ++painted;
                         p.Fill([](glm::vec2) { return -10.0f; }, glm::vec4(1));
                       }});
  recipes.push_back({"small", {16, 16}, {}, [](Painter&) {}});
  recipes.push_back({"too-wide", {ArtKit::kAtlasWidth, 8}, {}, [](Painter&) {}});
  LogCapture log;
  ArtKit kit(std::move(recipes));
  kit.texture();
  int kept = 0;
  for (int i = 0; i < 40; ++i) kept += kit.Find("big-" + std::to_string(i)) != nullptr;
  EXPECT_EQ(kept, 9);  // two shelves: "white" and four, then five
  EXPECT_EQ(painted, kept);
  EXPECT_NE(kit.Find("white"), nullptr);
  EXPECT_NE(kit.Find("small"), nullptr);
  EXPECT_EQ(kit.Find("too-wide"), nullptr);
  EXPECT_TRUE(log.Contains("ArtKit(AtlasFull, Sprite=big-9)"));
  EXPECT_TRUE(log.Contains("ArtKit(AtlasFull, Sprite=too-wide)"));
  EXPECT_EQ(&kit.Get("big-39"), &kit.white());
}

// Painting ahead (as a window opens) leaves a kit already painted alone: painting it again on
// another thread would race the upload of the pixels drawn from.
TEST(ArtKit, PaintingAheadAnAtlasAlreadyPaintedChangesNothing) {
  const ArtKit& kit = ArtKit::Get();
  std::vector<uint8_t> pixels = kit.texture().pixels();
  uint32_t version = kit.texture().version();
  ArtKit::PaintAhead();
  ArtKit::PaintAhead();
  EXPECT_EQ(kit.texture().version(), version);
  EXPECT_EQ(kit.texture().pixels(), pixels);
}

}  // namespace
