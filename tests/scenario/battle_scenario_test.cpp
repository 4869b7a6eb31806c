/*
 * Plays whole battles frame by frame and compares the outcome with what the fighters wear. The
 * hero strikes only when scripted taps arrive, so tapping or not decides who wins; these tests
 * step until the referee names a winner, then read the fighters' states and health. Another test
 * builds battles at several levels and seeds and sums the parts the enemy shows. The last runs the
 * game from command-line options and reads the winner from its output.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/fighters/anim_event_router.h"
#include "battle/fighters/fx_names.h"
#include "battle/battle_fixture.h"
#include "content/game_assets.h"
#include "framework/shared_object.h"
#include "platform/render/particle_system.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;
using PartType = Client::CharacterPartConfig::PartType;

namespace {

// The part assets the enemy's view shows, one per part type.
std::vector<const Client::CharacterPartConfig*> WornByEnemy(test::BattleFixture& battle) {
  std::vector<const Client::CharacterPartConfig*> worn;
  SceneObject* view = battle.enemy->animator()->sceneObject();
  // Looks every known part up in the view by its path: a part the view lacks gives null, and one
  // that is there but switched off is not worn.
  for (auto& config : content::Assets().parts) {
    SceneObject* part = view->Find(config->path());
    if (part && part->isOn()) worn.push_back(config.get());
  }
  return worn;
}

}  // namespace

TEST(BattleScenario, ATappingHeroBeatsTheFirstEnemyStrikeByStrike) {
  test::BattleFixture battle(1, true);
  int damage = battle.playerModel().dressedParts().GetDamageAmount();
  // A gauge that never fills: only ordinary strikes here.
  SharedObject::Own(*battle.hero).GetInternalLink<SharedObjectNs::BaseVariables::IntVariable>("super-attack-energy-max")->value = 1 << 20;
  battle.engine.scriptedInput()->SetAutoTap(4, {270, 480});
  auto* router = battle.hero->GetCharacterView()->sceneObject()->Get<AnimEventRouter>();
  // Each strike event in the battle takes exactly the worn damage from the enemy.
  int strikes = 0;
  int mismatches = 0;
  int before = 0;
  // The stepping loop below subtracts the damage from this reading, so it has to be taken before
  // the strike lowers the health.
  router->onAnimAttack.Add([&] {
    if (battle.hero->state() != PlayerCharacter::State::Battle) return;
    ++strikes;
    before = battle.enemyHealth().current();
  });
  auto* blue = battle.engine.activeScene()->Find("Effects")->FindChild(Client::Fx::kBlueHit)->Get<ParticleSystem>();
  std::set<std::string> labelsSeen;
  int lastStrikes = 0;
  bool done = battle.StepUntil([&] {
    if (strikes != lastStrikes) {
      lastStrikes = strikes;
      // Health stops at zero: with 5 left and a damage of 10, the last strike is expected to leave
      // 0, not -5.
      int expected = std::max(0, before - damage);
      if (battle.enemyHealth().current() != expected) ++mismatches;
    }
    // Gathered at every check, so a label that has gone by the end of the battle still counts
    // below.
    for (auto& text : battle.LabelTexts()) labelsSeen.insert(text);
    return battle.referee->winner() != content::BattleReferee::Winner::None;
  });
  ASSERT_TRUE(done);
  EXPECT_EQ(battle.referee->winner(), content::BattleReferee::Winner::Hero);
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Idle);
  EXPECT_EQ(battle.enemy->state(), EnemyCharacter::State::Die);
  EXPECT_EQ(battle.enemyHealth().current(), 0);
  EXPECT_EQ(mismatches, 0);
  int enemyMax = battle.enemyHealth().max();
  // Rounds the division up: a maximum of 95 and a damage of 10 give 104 / 10 = 10 strikes, since
  // nine would leave 5. The worn damage must not be zero.
  EXPECT_EQ(strikes, (enemyMax + damage - 1) / damage) << "every strike lands, none more than needed";
  EXPECT_TRUE(labelsSeen.count("-" + std::to_string(damage)));
  EXPECT_TRUE(labelsSeen.count("-" + std::to_string(battle.enemy->damage()))) << "the hero is hit too";
  EXPECT_GE(blue->playCount(), strikes);
  EXPECT_GT(battle.heroHealth().current(), 0);
}

TEST(BattleScenario, AHeroThatNeverTapsDies) {
  test::BattleFixture battle(1, true);
  int enemyFull = battle.enemyHealth().max();
  ASSERT_TRUE(battle.StepUntil([&] { return battle.referee->winner() != content::BattleReferee::Winner::None; }));
  EXPECT_EQ(battle.referee->winner(), content::BattleReferee::Winner::Enemy);
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Die);
  EXPECT_EQ(battle.heroHealth().current(), 0);
  EXPECT_EQ(battle.enemyHealth().current(), enemyFull) << "without taps the hero never strikes";
  // The outcome has to last: half a second of frames later the hero is still dead and the enemy is
  // at rest.
  battle.engine.RunFrames(30);
  EXPECT_EQ(battle.enemy->state(), EnemyCharacter::State::Idle);
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Die);
}

TEST(BattleScenario, TheEnemyDressesForTheLevel) {
  using Client::Characters::SuperAttackType;
  std::map<int, SuperAttackType> wholeSets = {
      {1, SuperAttackType::IronMan}, {2, SuperAttackType::SpiderMan}, {3, SuperAttackType::Tanos}};
  // Only levels 4 and 6 add to this, with three seeds each; the other levels must wear a single
  // set.
  std::set<int> setsOfMixes;
  for (int level : {1, 2, 3, 4, 5, 6, 10}) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      test::BattleFixture battle(level, false, seed);
      auto worn = WornByEnemy(battle);
      ASSERT_EQ(worn.size(), 6u) << "level " << level;
      std::set<PartType> types;
      std::set<SuperAttackType> sets;
      int health = 0, damage = 0;
      for (auto* part : worn) {
        types.insert(part->partType());
        sets.insert(part->superAttackType());
        health += part->healthBuff();
        damage += part->damageBuff();
      }
      // Six parts of six different types mean one part per type, none doubled.
      EXPECT_EQ(types.size(), 6u) << "level " << level;
      EXPECT_EQ(battle.enemyHealth().current(), health) << "level " << level;
      EXPECT_EQ(battle.enemyHealth().max(), health);
      EXPECT_EQ(battle.enemy->damage(), damage);
      if (wholeSets.count(level)) {
        EXPECT_EQ(sets, std::set<SuperAttackType>{wholeSets[level]}) << "level " << level;
      } else if (level % 5 == 0) {
        EXPECT_EQ(sets.size(), 1u) << "level " << level << " wears one whole set";
      } else {
        setsOfMixes.insert(static_cast<int>(sets.size()));
      }
    }
  }
  // The set is sorted, so its last element is the largest count. One battle with two or more sets
  // is enough; a draw that happens to give a single set does not fail.
  EXPECT_GT(*setsOfMixes.rbegin(), 1) << "the other levels mix sets";
}

TEST(BattleScenario, TheBattleRunPrintsTheWinnerAndQuits) {
  struct Case {
    const char* rate;
    const char* winner;
  };
  for (const Case& c : {Case{"4", "hero"}, Case{"0", "enemy"}}) {
    test::TempDir dir;
    std::string output;
    ASSERT_EQ(test::RunGame(std::string("--scene Battle --headless --autotap ") + c.rate + " --data-dir " + dir.str(), &output),
              0)
        << output;
    // Group 2 is the winner and group 3 the seconds; group 1 only ties the match to the start of a
    // line.
    std::vector<test::Match> found = test::FindAll(output, "(^|\\n)winner: (hero|enemy) after ([0-9]+\\.[0-9]) s\\n");
    ASSERT_FALSE(found.empty()) << output;
    EXPECT_EQ(found[0][2], c.winner);
    EXPECT_GT(std::stof(found[0][3]), 1.0f);
    EXPECT_EQ(output.find("winner:", output.find("winner:") + 1), std::string::npos) << "one line only";
  }
}
