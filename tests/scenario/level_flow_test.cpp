#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "battle/flow/lobby.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "platform/settings.h"
#include "scenario/level_fixture.h"

using namespace content::LevelNames;
using Client::Characters::PlayerCharacter;
using Client::Characters::EnemyCharacter;

namespace {

PlayerCharacter& Hero() { return *Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>(); }
EnemyCharacter& Enemy() { return *Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>(); }

// Presses the fight button and steps until the fight runs.
void StartFight(test::LevelFixture& game) {
  ASSERT_TRUE(game.Click(kFightButton));
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kGameScreen) != nullptr; }));
}

TEST(LevelFlow, OnlyTheLobbyIsActiveWhenALevelLoads) {
  test::LevelFixture game;
  platform::SceneObject* root = game.scene()->Find(kRoot);
  EXPECT_TRUE(root->FindChild("Lobby")->activeSelf());
  for (const char* later : {"Run", "Win", "Fail"}) EXPECT_FALSE(root->FindChild(later)->activeSelf()) << later;
  EXPECT_NE(game.Shown(kFightButton), nullptr);
  for (const char* hidden : {kGameScreen, kWinLabel, kWinScreen, kFailScreen}) EXPECT_EQ(game.Shown(hidden), nullptr) << hidden;
}

TEST(LevelFlow, AWinRaisesTheEnemyPaysTheRewardAndLoadsTheNextLevel) {
  test::LevelFixture game;
  int money = game.money().amount();
  float speed = game.enemyModel().attackSpeed().value();
  int experience = game.playerModel().openElementsExperience();
  StartFight(game);
  game.engine.scriptedInput()->SetAutoTap(4, {270, 480});
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kWinLabel) != nullptr; }));
  EXPECT_EQ(Enemy().state(), EnemyCharacter::State::Die);
  game.engine.scriptedInput()->SetAutoTap(0, {});
  // The label stays two seconds before the win state takes over.
  game.Seconds(1.9f);
  EXPECT_EQ(game.Shown(kWinScreen), nullptr);
  EXPECT_EQ(game.events(), std::vector<std::string>{"Start Level 1"});

  ASSERT_TRUE(game.Click(kNextButton));
  EXPECT_EQ(game.Shown(kWinLabel), nullptr);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"Start Level 1", "Complete Level 1"}));
  EXPECT_FLOAT_EQ(game.enemyModel().attackSpeed().value(), speed + 0.1f);
  EXPECT_EQ(game.playerModel().openElementsExperience(), experience + 1);
  EXPECT_EQ(game.Shown(kNextButton), nullptr) << "the next button hides once pressed";

  ASSERT_TRUE(game.StepUntil([&] { return game.levelNumber() == 2; }, 200));
  EXPECT_EQ(platform::Settings::GetInt("level"), 1);
  EXPECT_EQ(game.money().amount(), money + 99);
  game.engine.RunFrames(2);
  EXPECT_NE(game.Shown(kFightButton), nullptr) << "the next level starts in its lobby";
}

TEST(LevelFlow, ALossLowersTheEnemyAndRetriesTheSameLevel) {
  test::LevelFixture game(3);
  float speed = game.enemyModel().attackSpeed().value();
  StartFight(game);
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kFailScreen) != nullptr; }));
  EXPECT_EQ(Hero().state(), PlayerCharacter::State::Die) << "a hero that never taps loses";
  EXPECT_FLOAT_EQ(game.enemyModel().attackSpeed().value(), speed - 0.1f);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"Start Level 3", "Fail Level 3"}));

  platform::SceneObject* oldRoot = game.scene()->Find(kRoot);
  ASSERT_TRUE(game.Click(kRetryButton));
  EXPECT_EQ(game.Shown(kRetryButton), nullptr);
  game.Seconds(0.9f);
  EXPECT_EQ(game.scene()->Find(kRoot), oldRoot) << "the reload waits a second";
  ASSERT_TRUE(game.StepUntil([&] { return game.scene()->Find(kRoot) != oldRoot; }, 30));
  EXPECT_EQ(game.levelNumber(), 3);
  EXPECT_EQ(platform::Settings::GetInt("level"), 2);
  StartFight(game);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"Start Level 3", "Fail Level 3", "Start Level 3"}));
}

// F1 and F2 decide a running fight, and only a running, undecided one.
TEST(LevelFlow, FunctionKeysDecideOnlyARunningFight) {
  struct Case {
    const char* name;
    std::vector<platform::Key> lobbyKeys;  // pressed before the fight starts
    std::vector<platform::Key> fightKeys;  // pressed during the fight, in turn
    const char* shown;                     // what the keys lead to
  };
  using platform::Key;
  const Case cases[] = {
      {"F1 wins while both live", {}, {Key::F1}, kWinLabel},
      {"F2 loses while both live", {}, {Key::F2}, kFailScreen},
      {"lobby keys do nothing", {Key::F1, Key::F2}, {Key::F2}, kFailScreen},
      {"F2 after victory does nothing", {}, {Key::F1, Key::F2}, kWinLabel},
      {"F1 after defeat does nothing", {}, {Key::F2, Key::F1}, kFailScreen},
  };
  for (const Case& c : cases) {
    test::LevelFixture game;
    for (Key key : c.lobbyKeys) game.TapKey(key);
    EXPECT_NE(game.Shown(kFightButton), nullptr) << c.name;
    EXPECT_TRUE(game.events().empty()) << c.name;
    StartFight(game);
    for (Key key : c.fightKeys) game.TapKey(key);
    game.engine.RunFrames(2);
    EXPECT_NE(game.Shown(c.shown), nullptr) << c.name;
    EXPECT_EQ(Enemy().state() != EnemyCharacter::State::Die && Hero().state() != PlayerCharacter::State::Die, true)
        << c.name << ": decided while both fighters live";
    std::vector<std::string> expected{"Start Level 1"};
    if (std::string(c.shown) == kFailScreen) expected.push_back("Fail Level 1");
    game.Seconds(2.5f);
    if (std::string(c.shown) == kWinLabel) {
      expected.push_back("Complete Level 1");
      EXPECT_NE(game.Shown(kWinScreen), nullptr) << c.name;
      EXPECT_EQ(game.Shown(kFailScreen), nullptr) << c.name;
    }
    EXPECT_EQ(game.events(), expected) << c.name;
  }
}

}  // namespace
