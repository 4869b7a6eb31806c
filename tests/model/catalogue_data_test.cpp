/*
 * Checks the game's JSON data from two sides. The AuthoredDataTest cases read the catalogue that
 * content::Assets() returns and hold it to the rules of the game: complete sets, unique keys,
 * requirements that grow. The CatalogueLoaderTest cases mostly feed short inline texts to the
 * parsers in content:: and expect a std::runtime_error for a bad one, in many cases with the fault
 * named in its message. The last test carries the same promise through to the running game, which
 * must exit with that message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "content/catalogue_loader.h"
#include "battle/super_attacks/hero_super_attack.h"
#include "content/game_assets.h"
#include "content/super_attack_assets.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "test_support.h"

using namespace platform;
using Client::CharacterPartConfig;
using PartType = CharacterPartConfig::PartType;
using Client::Characters::SuperAttackType;

namespace {

// Members are initialised in declaration order, so the engine host exists before content::Assets()
// is called. `assets` is a reference and not a copy, so a test that changed it would change the
// object content::Assets() handed out; the tests here only read it.
class AuthoredDataTest : public ::testing::Test {
 protected:
  AuthoredDataTest() : engine(test::MemoryEngine()), assets(content::Assets()) {}
  tools::EngineHost engine;
  content::GameAssets& assets;
};

TEST_F(AuthoredDataTest, NineSetsOfSixParts) {
  // 54 is 9 sets times 6 part types. With the check below that no pair of set and type occurs
  // twice, the full count leaves no gap in the grid.
  ASSERT_EQ(assets.parts.size(), 54u);
  std::set<std::pair<int, int>> seen;
  std::map<int, int> healthBySet, damageBySet;
  for (auto& part : assets.parts) {
    auto set = part->superAttackType();
    auto type = part->partType();
    EXPECT_TRUE(seen.insert({static_cast<int>(set), static_cast<int>(type)}).second) << part->name();
    // The path follows from the two names: the Head of the Hulk set must have the path
    // "Parts/Hulk/Head".
    std::string folder = std::string(ToString(set)) + "/" + std::string(ToString(type));
    EXPECT_EQ(part->path(), "Parts/" + folder);
    EXPECT_EQ(part->heroSprite(), static_cast<int>(set));
    EXPECT_FALSE(part->uiModel().empty());
    EXPECT_GT(part->healthBuff(), 0);
    EXPECT_GT(part->damageBuff(), 0);
    healthBySet[static_cast<int>(set)] += part->healthBuff();
    damageBySet[static_cast<int>(set)] += part->damageBuff();
    // Comparing addresses also catches a shared name: a lookup by name can return just one of two
    // namesakes, so the other would fail here.
    EXPECT_EQ(assets.FindPart(part->name()), part.get());
  }
  // Sets have a character: the sturdiest and the sharpest are different sets.
  auto most = [](const std::map<int, int>& sums) {
    // Dereferencing the result needs a map that isn't empty, which the ASSERT on 54 parts ensures.
    // Between equal sums max_element keeps the first, so a tie goes to the set with the lower
    // number.
    return std::max_element(sums.begin(), sums.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  };
  EXPECT_NE(most(healthBySet), most(damageBySet));
}

TEST_F(AuthoredDataTest, ElementListOpensQuicklyAtFirstThenSlower) {
  auto& parts = assets.playerModel._availableParts;
  ASSERT_EQ(parts.size(), 54u);
  std::set<std::string> keys;
  std::set<const CharacterPartConfig*> configs;
  std::set<PartType> starting;
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(keys.insert(parts[i].saveKey()).second) << parts[i].saveKey();
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix "pm.".
    EXPECT_EQ(parts[i].saveKey().rfind("pm.", 0), 0u) << parts[i].saveKey();
    EXPECT_TRUE(configs.insert(parts[i].characterPartConfig()).second) << "each part once";
    // The first six elements are the outfit a new player starts with, so they cost nothing. Their
    // types are gathered here and counted after the loop: six different ones mean that each slot
    // gets a part.
    if (i < 6) {
      starting.insert(parts[i].characterPartConfig()->partType());
      EXPECT_EQ(parts[i].experienceForLevel(), 0);
      continue;
    }
    int need = parts[i].experienceForLevel();
    // Elements 6 to 17 are the quick opening stretch, each costing between 1 and 3 points.
    if (i < 18) {
      EXPECT_TRUE(need >= 1 && need <= 3) << i;
    }
    // A requirement may fall by one point from its neighbour but no further: 3 after 4 passes, 2
    // after 4 fails.
    EXPECT_GE(need, parts[i - 1].experienceForLevel() - 1) << "requirements grow on the whole, at " << i;
  }
  EXPECT_EQ(starting.size(), 6u);
  // Since each step may drop by one, the loop alone would accept a list that slowly sinks.
  // Comparing the last element with the first paid one rules that out.
  EXPECT_GT(parts.back().experienceForLevel(), parts[6].experienceForLevel());
}

TEST_F(AuthoredDataTest, TabsEnemyAndNicknames) {
  // Both sizes are asserted and not just expected, because the code below reads tabModels[3] and
  // uses one index for tabModels and tabPartTypes, which run in parallel.
  ASSERT_GE(assets.tabModels.size(), 4u);
  ASSERT_EQ(assets.tabPartTypes.size(), assets.tabModels.size());
  std::set<std::string> keys;
  std::set<PartType> offered;
  for (size_t t = 0; t < assets.tabModels.size(); ++t) {
    auto& tab = *assets.tabModels[t];
    EXPECT_TRUE(keys.insert(tab._saveKey).second);
    bool levelSlots = false, moneySlots = false;
    // The conditional yields one of the two flags itself, so each slot sets the flag of its own
    // kind. A tab passes only if it has at least one slot opened with money and one opened by
    // level.
    for (auto& slot : tab._slotModels) (slot.NeedOpenWithMoney() ? moneySlots : levelSlots) = true;
    EXPECT_TRUE(levelSlots && moneySlots) << tab.name();
    for (PartType type : assets.tabPartTypes[t]) offered.insert(type);
  }
  EXPECT_EQ(offered.size(), 6u) << "every part type has a tab";
  // The tutorial drags the card of the fourth tab's first slot on level 1.
  auto& tutorialSlot = assets.tabModels[3]->GetSlotModel(0);
  EXPECT_FALSE(tutorialSlot.NeedOpenWithMoney());
  EXPECT_LE(tutorialSlot.unlockLevel, 1);

  // The authored values are pinned exactly, since they set the difficulty. Away from the bounds
  // one step down undoes three steps up (0.15 against 3 times 0.05), and going from the start
  // value 1.0 to the limit 3.0 takes 40 steps up.
  auto& speed = assets.enemyModel.attackSpeed();
  EXPECT_FLOAT_EQ(speed._upStep, 0.05f);
  EXPECT_FLOAT_EQ(speed._downStep, 0.15f);
  EXPECT_FLOAT_EQ(speed._maxValue, 3.0f);
  EXPECT_FLOAT_EQ(speed._minValue, 0.5f);
  EXPECT_FLOAT_EQ(speed._startValue, 1.0f);

  EXPECT_GE(assets.nicknameConfig.nicknames.size(), 24u);
  // The set drops repeats, so equal sizes mean that no nickname is listed twice.
  std::set<std::string> names(assets.nicknameConfig.nicknames.begin(), assets.nicknameConfig.nicknames.end());
  EXPECT_EQ(names.size(), assets.nicknameConfig.nicknames.size());
}

TEST(CatalogueLoaderTest, BadDataFilesNameTheFileAndTheFault) {
  tools::EngineHost engine(test::MemoryEngine());
  const std::string part = R"({"name":"A","partType":"Head","superAttackType":"Hulk","healthBuff":1,"damageBuff":1,"path":"p","uiModel":"u","heroSprite":3})";
  struct Case {
    const char* text;
    const char* fault;
  };
  // Some texts have more than one fault, and the expected message then fixes which is reported.
  // The "Hed" record also lacks most of its members, yet the unknown type must be named; the
  // "healtBuff" record lacks "damageBuff", yet the misspelt member must be named.
  const Case partCases[] = {
      {"{", "not valid JSON"},
      {R"({"parts":{}})", "\"parts\" is not an array"},
      {R"({"parts":[{"name":"A","partType":"Hed"}]})", "unknown part type \"Hed\""},
      {R"({"parts":[{"name":"A","partType":"Head","superAttackType":"Hulk","healtBuff":1}]})", "unknown member \"healtBuff\""},
      {R"({"parts":[{"name":"A","partType":"Head","superAttackType":"Hulk","healthBuff":-1,"damageBuff":1,"path":"p","uiModel":"u","heroSprite":3}]})",
       "\"healthBuff\" is outside"},
      {R"({"parts":[{"name":"A","partType":"Head","superAttackType":"Hulk","healthBuff":1,"damageBuff":1,"uiModel":"u","heroSprite":3}]})",
       "parts.json (parts[0]): missing \"path\""},
      {R"({"parts":[{"name":"A","partType":"Head","superAttackType":"Hulk","healthBuff":1,"damageBuff":1,"path":"p","uiModel":"u","heroSprite":9}]})",
       "\"heroSprite\" 9 is no hero set's emblem (0..8)"},
  };
  for (const Case& k : partCases) {
    try {
      content::ParseParts(k.text, "parts.json");
      // Reached only when the parser did not throw. ADD_FAILURE records the failure without
      // leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << k.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("parts.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(content::ParseParts("{\"parts\":[" + part + "," + part + "]}", "parts.json"), std::runtime_error)
      << "a name used twice";

  // Six heads are no starting outfit; an element naming no part is an error.
  std::string sixParts = "{\"parts\":[";
  // Builds one complete Tor set in which each part is named after its type, so "part":"Head" in
  // the element lists below finds the Head part. The comparison goes through std::string because
  // == on two char pointers would compare addresses; it leaves out the comma before the first
  // record.
  for (const char* type : {"Head", "Body", "HandLeft", "HandRight", "LegLeft", "LegRight"})
    sixParts += std::string(type == std::string("Head") ? "" : ",") + R"({"name":")" + type +
                R"(","partType":")" + type + R"(","superAttackType":"Tor","healthBuff":1,"damageBuff":1,"path":"p","uiModel":"u","heroSprite":8})";
  sixParts += "]}";
  auto catalogue = content::ParseParts(sixParts, "parts.json");
  // One whole set is not every set whole: the enemy dresses in whole sets.
  try {
    // Only Tor is complete here, so the check must stop at the first gap in enumeration order: set
    // 0, Batman, and its first type, Head.
    content::CheckEverySetWhole(catalogue, "parts.json");
    ADD_FAILURE() << "a catalogue of one set passed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("parts.json: hero set \"Batman\" has no Head part"), std::string::npos)
        << e.what();
  }
  const Case modelCases[] = {
      {R"({"elements":[{"part":"Head","experienceForLevel":0},{"part":"Head","experienceForLevel":0},{"part":"Head","experienceForLevel":0},{"part":"Head","experienceForLevel":0},{"part":"Head","experienceForLevel":0},{"part":"Head","experienceForLevel":0}]})",
       "one part of each part type"},
      {R"({"elements":[{"part":"Nose","experienceForLevel":0}]})", "no part named \"Nose\""},
      {R"({"elements":[{"part":"Head","experienceForLevel":1.5}]})", "not a whole number"},
  };
  for (const Case& k : modelCases) {
    // Each case gets a fresh model, so whatever a refused parse has already put into it cannot
    // affect the next one.
    Client::Players::PlayerModel model;
    try {
      content::ParsePlayerModel(k.text, "player_model.json", catalogue, model);
      ADD_FAILURE() << "accepted " << k.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
    }
  }
  // Empty and repeated keys in the data file are repaired the way the editor would.
  Client::Players::PlayerModel model;
  LogCapture log;
  content::ParsePlayerModel(
      R"({"elements":[{"saveKey":"a","part":"Head","experienceForLevel":0},{"saveKey":"a","part":"Body","experienceForLevel":0},{"part":"HandLeft","experienceForLevel":0},{"saveKey":"d","part":"HandRight","experienceForLevel":0},{"saveKey":"e","part":"LegLeft","experienceForLevel":0},{"saveKey":"f","part":"LegRight","experienceForLevel":0}]})",
      "player_model.json", catalogue, model);
  // Two elements need a new key: the second, which repeats "a", and the third, which has none.
  // Each costs one warning, and the new key starts with the name of the element's part. The first
  // holder of "a" is not counted.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(model._availableParts[1].saveKey().rfind("Body_", 0), 0u);
  EXPECT_EQ(model._availableParts[2].saveKey().rfind("HandLeft_", 0), 0u);

  EXPECT_THROW(content::ParseTabs(R"({"tabs":[{"name":"a","saveKey":"k","slots":[{"unlockLevel":1}]}]})", "tabs.json"),
               std::runtime_error)
      << "fewer than four tabs";
  EXPECT_THROW(content::ParseTabs(R"({"tabs":[{"name":"a","saveKey":"k","slots":[{"unlockLevl":1}]}]})", "tabs.json"),
               std::runtime_error);
  Client::Characters::EnemyModel enemy;
  EXPECT_THROW(content::ParseEnemyModel(R"({"upStep":0})", "enemy_model.json", enemy), std::runtime_error);
  EXPECT_THROW(content::ParseEnemyModel(R"({"minValue":4})", "enemy_model.json", enemy), std::runtime_error);
  EXPECT_THROW(content::ReadAsset("no_such_file.json"), std::runtime_error);
}

TEST_F(AuthoredDataTest, EveryHeroSetHasANameOfItsOwnAndASuperAttackLine) {
  ASSERT_EQ(assets.heroSets.size(), 9u);
  // Display names must differ from each other and from the code name that ToString gives, so a
  // code name copied into the data fails.
  std::set<std::string> names;
  for (int set = 0; set < 9; ++set) {
    const auto& text = assets.HeroSet(static_cast<SuperAttackType>(set));
    EXPECT_FALSE(text.superAttackLine.empty());
    EXPECT_NE(text.displayName, Client::Characters::ToString(static_cast<SuperAttackType>(set))) << "not the code name";
    EXPECT_TRUE(names.insert(text.displayName).second) << text.displayName;
  }
}

// The tuning of a super attack is data: each set's asset carries its own type and the damage
// hero_sets.json gives it.
TEST_F(AuthoredDataTest, EverySuperAttackAssetHasItsSetsTypeAndDamage) {
  const auto& list = content::SuperAttackAssets();
  // The list is indexed by the number of the set, so its length has to be right before the loop
  // reads from it.
  ASSERT_EQ(list.size(), static_cast<size_t>(Client::Characters::kSuperAttackTypeCount));
  for (int set = 0; set < Client::Characters::kSuperAttackTypeCount; ++set) {
    auto type = static_cast<SuperAttackType>(set);
    // The cast gives null for an asset of another class, hence the ASSERT before the pointer is
    // used.
    auto* asset = dynamic_cast<const Client::Characters::SuperAttacks::HeroSuperAttack*>(list[static_cast<size_t>(set)].get());
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->GetSuperAttackType(), type);
    EXPECT_EQ(asset->name(), std::string(ToString(type)) + "_SA");
    EXPECT_EQ(asset->_damage, assets.HeroSet(type).superAttackDamage);
  }
}

TEST(CatalogueLoaderTest, HeroSetFileNamesEverySetOnce) {
  tools::EngineHost engine(test::MemoryEngine());
  std::string all;
  for (int set = 0; set < 9; ++set)
    all += std::string(set ? "," : "") + R"({"set":")" +
           std::string(Client::Characters::ToString(static_cast<SuperAttackType>(set))) +
           R"(","displayName":"N","superAttack":"S","superAttackDamage":)" + std::to_string(10 + set) + "}";
  auto sets = content::ParseHeroSets(R"({"sets":[)" + all + "]}", "hero_sets.json");
  ASSERT_EQ(sets.size(), 9u);
  // Each set's damage is 10 plus its number, so 13 at index 3 shows that the entry landed in its
  // own place.
  EXPECT_EQ(sets[3].superAttackDamage, 13);
  struct Case {
    // A std::string and not a pointer, because the first text is joined together at run time and
    // must outlive the expression that builds it.
    std::string text;
    const char* fault;
  };
  // The second case is a faultless entry for Hulk alone, refused because the other sets are
  // missing. The later cases are just as incomplete but expect the fault inside the entry, so
  // entries must be checked before the list is tested for completeness.
  const Case cases[] = {
      {R"({"sets":[)" + all + R"(,{"set":"Hulk","displayName":"N","superAttack":"S","superAttackDamage":1}]})",
       "listed twice"},
      {R"({"sets":[{"set":"Hulk","displayName":"N","superAttack":"S","superAttackDamage":1}]})", "is missing"},
      {R"({"sets":[{"set":"Nobody","displayName":"N","superAttack":"S","superAttackDamage":1}]})",
       "unknown hero set \"Nobody\""},
      {R"({"sets":[{"set":"Hulk","displayName":"N","superAttackDamage":1}]})", "missing \"superAttack\""},
      {R"({"sets":[{"set":"Hulk","displayName":"N","superAttack":"S"}]})", "missing \"superAttackDamage\""},
      {R"({"sets":[{"set":"Hulk","displayName":"N","superAttack":"S","superAttackDamage":-5}]})",
       "\"superAttackDamage\" is outside"},
  };
  for (const Case& k : cases) {
    try {
      content::ParseHeroSets(k.text, "hero_sets.json");
      ADD_FAILURE() << "accepted " << k.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
    }
  }
}

TEST(CatalogueLoaderTest, GameRefusesToStartOnABadDataFile) {
  test::TempDir assetsDir;
  for (const auto& entry : std::filesystem::directory_iterator(KITBASH_ASSETS_DIR))
    std::filesystem::copy(entry.path(), assetsDir.path() / entry.path().filename());
  // This has to follow the copying: std::filesystem::copy throws when the target already exists.
  // Only the copy of tabs.json is cut short, and the real assets stay as they are.
  test::WriteFile(assetsDir.path() / "tabs.json", "{\"tabs\": [");
  test::TempDir data;
  std::string output;
  ::setenv("KITBASH_ASSETS", assetsDir.str().c_str(), 1);
  // KITBASH_ASSETS is set just around this call, because the environment belongs to the whole test
  // process and would otherwise redirect later tests too.
  int code = test::RunGame("--headless --frames 5 --data-dir " + data.str(), &output);
  ::unsetenv("KITBASH_ASSETS");
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("kitbash: Bad game data in tabs.json: not valid JSON"), std::string::npos) << output;
}

}  // namespace
