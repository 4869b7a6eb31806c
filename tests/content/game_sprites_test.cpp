/*
 * Checks that the sprites the game asks for by name exist in the painted atlas, and that emblems
 * and flags can be told apart by colour. Each emblem or flag is reduced to one mean colour, and
 * those colours are compared.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/sprite_names.h"
#include "model/super_attack_type.h"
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

TEST(GameSprites, EmblemsAndFlagsAreToldApartByColourAndArePainted) {
  const ArtKit& kit = ArtKit::Get();
  std::vector<std::string> names = {"coin", "hand-pointer", "badge-health", "badge-damage"};
  for (int i = 0; i < Client::Characters::kSuperAttackTypeCount; ++i) names.push_back(Client::Sprites::EmblemName(i));
  for (int i = 0; i < Client::Sprites::kFlagCount; ++i) names.push_back(Client::Sprites::FlagName(i));
  for (const std::string& name : names) EXPECT_NE(kit.Find(name), nullptr) << name;
  // A number past the last emblem must give null and not some other sprite.
  EXPECT_EQ(kit.Find("emblem-9"), nullptr);

  std::vector<glm::vec3> seen;
  for (const std::string& name : {Client::Sprites::EmblemName(0), Client::Sprites::EmblemName(1), Client::Sprites::EmblemName(2),
                                  Client::Sprites::EmblemName(3), Client::Sprites::EmblemName(4), Client::Sprites::EmblemName(5),
                                  Client::Sprites::EmblemName(6), Client::Sprites::EmblemName(7), Client::Sprites::EmblemName(8)}) {
    glm::vec3 mean = MeanColour(kit, kit.Get(name));
    // Compared with all emblems before it, so every pair is checked once, on a scale of 0 to 255
    // per channel.
    for (const glm::vec3& other : seen) EXPECT_GT(glm::distance(mean, other), 12.0f) << name;
    seen.push_back(mean);
  }
  std::set<std::tuple<int, int, int>> flags;
  for (int i = 0; i < Client::Sprites::kFlagCount; ++i) {
    // The means are cut to whole numbers, so two flags with the same rounded-down colour would
    // leave the set one short.
    glm::ivec3 mean(MeanColour(kit, kit.Get(Client::Sprites::FlagName(i))));
    flags.insert({mean.x, mean.y, mean.z});
  }
  EXPECT_EQ(flags.size(), static_cast<size_t>(Client::Sprites::kFlagCount));
}

}  // namespace
