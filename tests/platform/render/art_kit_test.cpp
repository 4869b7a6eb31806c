#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <set>
#include <tuple>

#include "platform/log.h"
#include "platform/render/art_kit.h"

using namespace platform;

namespace {

// Mean colour of the painted pixels of a sprite, weighted by alpha.
glm::vec3 MeanColour(const ArtKit& kit, const Sprite& s) {
  const Texture& t = kit.texture();
  glm::dvec3 sum(0);
  double weight = 0;
  for (int y = 0; y < s.pixelSize.y; ++y)
    for (int x = 0; x < s.pixelSize.x; ++x) {
      const uint8_t* p = &t.pixels()[(static_cast<size_t>(s.pixelPosition.y + y) * t.width() + s.pixelPosition.x + x) * 4];
      sum += glm::dvec3(p[0], p[1], p[2]) * static_cast<double>(p[3]);
      weight += p[3];
    }
  return glm::vec3(sum / std::max(weight, 1.0));
}

TEST(ArtKit, EveryNamedSpriteIsInTheAtlasWithoutOverlap) {
  const ArtKit& kit = ArtKit::Get();
  std::vector<std::string> names = {"coin", "hand-pointer", "button", "button-pill", "panel", "badge-health",
                                    "badge-damage", "bar", "white", "circle", "ring", "soft-dot", "blob-shadow", "star"};
  for (int i = 0; i < ArtKit::kEmblemCount; ++i) names.push_back(ArtKit::EmblemName(i));
  for (int i = 0; i < ArtKit::kFlagCount; ++i) names.push_back(ArtKit::FlagName(i));
  for (const std::string& name : names) EXPECT_NE(kit.Find(name), nullptr) << name;
  EXPECT_EQ(kit.Find("emblem-9"), nullptr);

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

TEST(ArtKit, EmblemsAndFlagsAreToldApartByColourAndArePainted) {
  const ArtKit& kit = ArtKit::Get();
  std::vector<glm::vec3> seen;
  for (const std::string& name : {ArtKit::EmblemName(0), ArtKit::EmblemName(1), ArtKit::EmblemName(2),
                                  ArtKit::EmblemName(3), ArtKit::EmblemName(4), ArtKit::EmblemName(5),
                                  ArtKit::EmblemName(6), ArtKit::EmblemName(7), ArtKit::EmblemName(8)}) {
    glm::vec3 mean = MeanColour(kit, kit.Get(name));
    for (const glm::vec3& other : seen) EXPECT_GT(glm::distance(mean, other), 12.0f) << name;
    seen.push_back(mean);
  }
  std::set<std::tuple<int, int, int>> flags;
  for (int i = 0; i < ArtKit::kFlagCount; ++i) {
    glm::ivec3 mean(MeanColour(kit, kit.Get(ArtKit::FlagName(i))));
    flags.insert({mean.x, mean.y, mean.z});
  }
  EXPECT_EQ(flags.size(), static_cast<size_t>(ArtKit::kFlagCount));

  // Sprites meant to be tinted are white where painted.
  const Sprite& white = kit.white();
  const uint8_t* p = &kit.texture().pixels()[(static_cast<size_t>(white.pixelPosition.y + 4) * ArtKit::kAtlasSize + white.pixelPosition.x + 4) * 4];
  EXPECT_EQ(p[0] + p[1] + p[2] + p[3], 4 * 255);
}

}  // namespace
