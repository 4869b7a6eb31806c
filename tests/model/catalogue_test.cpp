/*
 * Pins the basics the rest of the catalogue builds on: the buffs of a default part, the numbers
 * and spellings of part types and sets, and the handling of nicknames. Data and stored outfits
 * depend on these numbers, so reordering an enumeration must fail here.
 */
#include <gtest/gtest.h>

#include "model/character_part_config.h"
#include "model/nickname_config.h"
#include "tools/engine_host.h"
#include "test_support.h"

using Client::CharacterPartConfig;
using Client::NicknameConfig;
using PartType = CharacterPartConfig::PartType;
using Client::Characters::SuperAttackType;

namespace {

TEST(CatalogueTest, NewPartAssetDefaults) {
  CharacterPartConfig part;
  EXPECT_EQ(part.healthBuff(), 5);
  EXPECT_EQ(part.damageBuff(), 3);
  EXPECT_EQ(part.partType(), PartType::Head);
  EXPECT_EQ(part.superAttackType(), SuperAttackType::Batman);
}

TEST(CatalogueTest, EnumerationValuesAndNames) {
  EXPECT_EQ(static_cast<int>(PartType::LegRight), 5);
  EXPECT_EQ(static_cast<int>(SuperAttackType::Tor), 8);
  for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
    EXPECT_EQ(Client::ParsePartType(ToString(static_cast<PartType>(t))), static_cast<PartType>(t));
  for (int s = 0; s < Client::Characters::kSuperAttackTypeCount; ++s) {
    auto set = static_cast<SuperAttackType>(s);
    EXPECT_EQ(Client::Characters::ParseSuperAttackType(ToString(set)), set);
  }
  EXPECT_EQ(ToString(SuperAttackType::CaptainAmerica), "CaptainAmerica");
  // Names are matched with their exact case, and an unknown or empty one gives an empty result
  // instead of an exception.
  EXPECT_FALSE(Client::ParsePartType("head"));
  EXPECT_FALSE(Client::Characters::ParseSuperAttackType(""));
}

TEST(CatalogueTest, Nicknames) {
  tools::EngineHost engine(test::MemoryEngine());
  NicknameConfig config;
  EXPECT_EQ(config.GetRandomNickname(), "") << "an empty pool has no index to read";
  config.nicknames = {"Solo"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(config.GetRandomNickname(), "Solo");
  // Lines are trimmed at both ends, which also removes the \r of Windows line endings, and those
  // left empty are dropped.
  EXPECT_EQ(NicknameConfig::ParseLines("  Ann \r\n\nBob\n \t\nCy"), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
  EXPECT_TRUE(NicknameConfig::ParseLines("\n\n").empty());
}

}  // namespace
