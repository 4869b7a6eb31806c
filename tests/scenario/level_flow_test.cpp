#include <gtest/gtest.h>

#include "content/part_texts.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "flow/lobby.h"
#include "tools/autoplay.h"
#include "ui/widgets.h"
#include "platform/ui/button.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "platform/settings.h"
#include "platform/ui/text.h"
#include "scenario/level_fixture.h"
#include "test_support.h"

#include <nlohmann/json.hpp>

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
  EXPECT_TRUE(root->FindChild("Lobby")->isOn());
  for (const char* later : {"Run", "Win", "Fail"}) EXPECT_FALSE(root->FindChild(later)->isOn()) << later;
  EXPECT_NE(game.Shown(kFightButton), nullptr);
  for (const char* hidden : {kGameScreen, kWinLabel, kWinScreen, kFailScreen}) EXPECT_EQ(game.Shown(hidden), nullptr) << hidden;
}

// Steps frame by frame until the wallet reaches `target`, noting every rise.
std::vector<int> WalletRises(test::LevelFixture& game, int target) {
  std::vector<int> rises;
  int last = game.money().amount();
  game.StepUntil([&] {
    int now = game.money().amount();
    if (now != last) rises.push_back(now - last);
    last = now;
    return now >= target;
  }, 300);
  return rises;
}

TEST(LevelFlow, AWinClimbsTheLeaderboardFillsTheProgressAndPaysTheRewardCoinByCoin) {
  test::LevelFixture game;
  int money = game.money().amount();
  float speed = game.enemyModel().attackSpeed().value();
  int experience = game.playerModel().openElementsExperience();
  StartFight(game);
  game.engine.scriptedInput()->SetAutoTap(4, {270, 480});
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kWinLabel) != nullptr; }));
  EXPECT_EQ(Enemy().state(), EnemyCharacter::State::Die);
  game.engine.scriptedInput()->SetAutoTap(0, {});
  // The element this win brings closer, before the win counts.
  const Client::CharacterPartConfig* next = game.playerModel().GetNextOpenElement()->GetPartConfig();

  // The label stays two seconds before the win state takes over.
  game.Seconds(1.9f);
  EXPECT_EQ(game.Shown("RatingScreen"), nullptr);
  EXPECT_EQ(game.events(), std::vector<std::string>{"Start Level 1"});
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown("RatingScreen") != nullptr; }, 12));
  EXPECT_EQ(game.Shown(kWinLabel), nullptr);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"Start Level 1", "Complete Level 1"}));
  EXPECT_FLOAT_EQ(game.enemyModel().attackSpeed().value(), speed + game.enemyModel().attackSpeed()._upStep);

  ASSERT_TRUE(game.Click("ContinueButton"));
  int rank = platform::Settings::ReadInt("PlayerTop");
  EXPECT_GE(9777 - rank, 100);
  EXPECT_LE(9777 - rank, 149);
  ASSERT_NE(game.Shown("ItemScreen"), nullptr) << "the progress toward the next element";
  // It names that element and what it adds.
  auto text = [&](const char* name) { return game.Shown(name)->Get<platform::ui::Text>()->text; };
  EXPECT_EQ(text("PartName"), content::PartName(*next));
  EXPECT_EQ(text("Health"), "+" + std::to_string(next->healthBuff()));
  EXPECT_EQ(text("Damage"), "+" + std::to_string(next->damageBuff()));
  EXPECT_EQ(game.playerModel().openElementsExperience(), experience + 1);
  EXPECT_EQ(game.Shown(kWinScreen), nullptr);

  ASSERT_TRUE(game.Click(kNextButton));
  EXPECT_EQ(game.Shown("ItemScreen"), nullptr);
  EXPECT_EQ(game.Shown(kNextButton), nullptr) << "the next button hides once pressed";
  EXPECT_EQ(WalletRises(game, money + 99), (std::vector<int>{15, 12, 12, 12, 12, 12, 12, 12}));
  ASSERT_TRUE(game.StepUntil([&] { return game.levelNumber() == 2; }, 60));
  EXPECT_EQ(platform::Settings::ReadInt("level"), 1);
  game.engine.RunFrames(2);
  EXPECT_NE(game.Shown(kFightButton), nullptr) << "the next level starts in its lobby";
}

// With every element open there is no progress to show: the leaderboard leads to the reward.
TEST(LevelFlow, WithEveryElementOpenTheWinGoesStraightToTheReward) {
  test::LevelFixture game(1, 1, [] { platform::Settings::WriteInt("pm._openElementsExperience", 100000); });
  ASSERT_TRUE(game.playerModel().isAllSkillsOpen());
  int experience = game.playerModel().openElementsExperience();
  StartFight(game);
  game.TapKey(platform::Key::F1);
  ASSERT_TRUE(game.Click("ContinueButton"));
  game.engine.RunFrames(2);
  EXPECT_EQ(game.Shown("ItemScreen"), nullptr);
  EXPECT_NE(game.Shown(kNextButton), nullptr);
  EXPECT_EQ(game.playerModel().openElementsExperience(), experience);
}

// Coins still flying land at once when the game quits (in the wallet that is saved) and when a
// screen hides the coin layer; once, never twice.
TEST(LevelFlow, CoinsInFlightLandAtOnceWhenTheGameQuitsOrTheirLayerHides) {
  for (bool quit : {true, false}) {
    SCOPED_TRACE(quit ? "the game quits" : "the coin layer hides");
    test::LevelFixture game;
    int money = game.money().amount();
    StartFight(game);
    game.TapKey(platform::Key::F1);
    ASSERT_TRUE(game.Click("ContinueButton"));
    ASSERT_TRUE(game.Click(kNextButton));
    game.Seconds(0.3f);
    ASSERT_EQ(game.money().amount(), money) << "no coin has landed yet";
    if (quit) {
      game.engine.Shutdown();
      EXPECT_EQ(platform::Settings::ReadInt("money"), money + 99);
    } else {
      game.scene()->Find(kCanvas)->FindChild("Coins")->SetOn(false);
      EXPECT_EQ(game.money().amount(), money + 99);
      ASSERT_TRUE(game.StepUntil([&] { return game.levelNumber() == 2; }, 120));
    }
    EXPECT_EQ(game.money().amount(), money + 99);
  }
}

// What the settings file holds of one win: a kill leaves the file as the last flush wrote it.
struct WinOnDisk {
  int level = 0;
  int experience = 0;
  int money = 0;
  int rank = 0;
  std::string enemy;
  bool operator==(const WinOnDisk&) const = default;
};

WinOnDisk ReadWin(const test::TempDir& dir) {
  auto file = dir.path() / "settings.json";
  if (!std::filesystem::exists(file)) return {};
  auto root = nlohmann::json::parse(test::ReadFile(file));
  return {root.value("level", 0), root.value("pm._openElementsExperience", 0), root.value("money", 0),
          root.value("PlayerTop", 0), root.value("ememy-model.attack-speed", std::string())};
}

std::ostream& operator<<(std::ostream& out, const WinOnDisk& w) {
  return out << "level " << w.level << ", experience " << w.experience << ", money " << w.money << ", rank " << w.rank
             << ", enemy " << w.enemy;
}

// The win screen a player sees.
enum class Seen { NoWinScreen, Leaderboard, Progress, Reward, CoinsFlying };

Seen WhatIsShown(const test::LevelFixture& game) {
  if (game.Shown(kWinScreen)) return game.Shown(kNextButton) ? Seen::Reward : Seen::CoinsFlying;
  if (game.Shown("ItemScreen")) return Seen::Progress;
  if (game.Shown("RatingScreen")) return Seen::Leaderboard;
  return Seen::NoWinScreen;
}

// Presses the buttons of the win screens as they show, and calls `eachFrame` after every frame
// until the next level is up or it says stop.
template <class EachFrame>
void PressThroughTheWin(test::LevelFixture& game, EachFrame eachFrame) {
  platform::SceneObject* pressed = nullptr;
  ASSERT_TRUE(game.StepUntil([&] {
    if (!eachFrame() || game.levelNumber() == 2) return true;
    for (const char* name : {"ContinueButton", kNextButton}) {
      platform::SceneObject* button = game.Shown(name);
      if (!button || button == pressed) continue;
      pressed = button;
      game.Click(name);
    }
    return false;
  }, 60 * 30));
}

// The first level's win, from the fight on.
template <class EachFrame>
void PlayTheWin(test::LevelFixture& game, EachFrame eachFrame) {
  StartFight(game);
  game.TapKey(platform::Key::F1);
  PressThroughTheWin(game, eachFrame);
}

// The file read after every frame of a win: it holds the whole win (the next level, its
// experience point with the element that opens, its 99 coins, the climbed rank, the enemy's
// step) from the first win screen on, and nothing of it before; no frame in between.
TEST(LevelFlow, AKillAnywhereOnTheWinScreensFindsTheWholeWinOrNone) {
  test::TempDir dir;
  test::LevelFixture game(1, 1, {}, dir.str());
  const WinOnDisk before = ReadWin(dir);
  WinOnDisk won;
  std::set<Seen> seen;
  PlayTheWin(game, [&] {
    WinOnDisk now = ReadWin(dir);
    Seen shown = WhatIsShown(game);
    seen.insert(shown);
    if (now.level == before.level) {
      EXPECT_EQ(now, before) << "a part of the win is stored without its level";
      EXPECT_EQ(shown, Seen::NoWinScreen) << "a win screen shows and its win is not stored";
    } else if (won.level == 0) {
      won = now;
    } else {
      EXPECT_EQ(now, won) << "the stored win changed on the win screens";
    }
    return !::testing::Test::HasFailure();
  });
  EXPECT_EQ(seen, (std::set<Seen>{Seen::NoWinScreen, Seen::Leaderboard, Seen::Progress, Seen::Reward, Seen::CoinsFlying}));
  EXPECT_EQ(won.level, 1);
  EXPECT_EQ(won.experience, 1);
  EXPECT_EQ(won.money, 99);
  EXPECT_EQ(won.rank, platform::Settings::ReadInt("PlayerTop")) << "the rank the climb ended at";
  EXPECT_NE(won.enemy, before.enemy);
  EXPECT_EQ(game.money().amount(), 99) << "paid once";
}

// A quit on any of the win screens saves the whole win too; the next start pays the coins that
// never landed, once, and has the element the win opened.
TEST(LevelFlow, AQuitOnEachWinScreenKeepsTheWholeWin) {
  for (Seen quitOn : {Seen::Leaderboard, Seen::Progress, Seen::Reward, Seen::CoinsFlying}) {
    SCOPED_TRACE(static_cast<int>(quitOn));
    test::TempDir dir;
    {
      test::LevelFixture game(1, 1, {}, dir.str());
      PlayTheWin(game, [&] { return WhatIsShown(game) != quitOn; });
      ASSERT_EQ(WhatIsShown(game), quitOn);
      game.engine.Shutdown();
    }
    WinOnDisk stored = ReadWin(dir);
    EXPECT_EQ(stored.level, 1);
    EXPECT_EQ(stored.experience, 1);
    EXPECT_EQ(stored.money, 99);
    test::LevelFixture next(2, 1, {}, dir.str());
    EXPECT_EQ(next.money().amount(), 99);
    EXPECT_EQ(next.playerModel().openElementsCount(), 7) << "the element the win opened";
  }
}

// A save that does not last (a full disk, a browser's full quota) shows the player a notice
// until a later save, tried again at every one, succeeds.
TEST(LevelFlow, AFailedSaveShowsANoticeUntilASaveSucceeds) {
  test::TempDir dir;
  test::LevelFixture game(1, 1, {}, dir.str());
  bool refuse = true;
  platform::WrittenHook() = [&](const std::string&) { return !refuse; };
  struct Unhook {
    ~Unhook() { platform::WrittenHook() = nullptr; }
  } unhook;
  EXPECT_EQ(game.Shown("SaveProblem"), nullptr);
  StartFight(game);
  game.TapKey(platform::Key::F1);
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown("RatingScreen") != nullptr; }, 200));
  game.engine.Step();
  ASSERT_NE(game.Shown("SaveProblem"), nullptr) << "the win's save failed";
  EXPECT_EQ(game.Shown("SaveProblem")->FindComponentDownward<platform::ui::Text>()->text,
            "Progress can't be saved on this device");
  refuse = false;
  PressThroughTheWin(game, [] { return true; });
  game.engine.Step();
  EXPECT_EQ(game.Shown("SaveProblem"), nullptr);
  EXPECT_EQ(ReadWin(dir).level, 1);
}

TEST(LevelFlow, ALossLowersTheEnemyAndRetriesTheSameLevel) {
  test::LevelFixture game(3);
  float speed = game.enemyModel().attackSpeed().value();
  StartFight(game);
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kFailScreen) != nullptr; }));
  EXPECT_EQ(Hero().state(), PlayerCharacter::State::Die) << "a hero that never taps loses";
  EXPECT_FLOAT_EQ(game.enemyModel().attackSpeed().value(), speed - game.enemyModel().attackSpeed()._downStep);
  EXPECT_EQ(game.events(), (std::vector<std::string>{"Start Level 3", "Fail Level 3"}));

  // A handle, not an address: the reloaded level's root may be made where the old one was.
  platform::Ref<platform::SceneObject> oldRoot(game.scene()->Find(kRoot));
  ASSERT_TRUE(game.Click(kRetryButton));
  EXPECT_EQ(game.Shown(kRetryButton), nullptr);
  game.Seconds(0.9f);
  EXPECT_EQ(game.scene()->Find(kRoot), oldRoot.get()) << "the reload waits a second";
  ASSERT_TRUE(game.StepUntil([&] { return !oldRoot; }, 30));
  EXPECT_EQ(game.levelNumber(), 3);
  EXPECT_EQ(platform::Settings::ReadInt("level"), 2);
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
    bool together = false;                 // the fight keys go down in the same frame
  };
  using platform::Key;
  const Case cases[] = {
      {"F1 wins while both live", {}, {Key::F1}, kWinLabel},
      {"F2 loses while both live", {}, {Key::F2}, kFailScreen},
      {"lobby keys do nothing", {Key::F1, Key::F2}, {Key::F2}, kFailScreen},
      {"F2 after victory does nothing", {}, {Key::F1, Key::F2}, kWinLabel},
      {"F1 after defeat does nothing", {}, {Key::F2, Key::F1}, kFailScreen},
      // Victory is tested first; the defeat test must not also fire in that frame.
      {"F1 and F2 together win", {}, {Key::F1, Key::F2}, kWinLabel, true},
  };
  for (const Case& c : cases) {
    test::LevelFixture game;
    for (Key key : c.lobbyKeys) game.TapKey(key);
    EXPECT_NE(game.Shown(kFightButton), nullptr) << c.name;
    EXPECT_TRUE(game.events().empty()) << c.name;
    StartFight(game);
    if (c.together) {
      for (Key key : c.fightKeys) game.engine.scriptedInput()->KeyTapAt(game.engine.clock().frameCount + 1, key);
    } else {
      for (Key key : c.fightKeys) game.TapKey(key);
    }
    game.engine.RunFrames(2);
    EXPECT_NE(game.Shown(c.shown), nullptr) << c.name;
    EXPECT_NE(Enemy().state(), EnemyCharacter::State::Die) << c.name;
    EXPECT_NE(Hero().state(), PlayerCharacter::State::Die) << c.name;
    std::vector<std::string> expected{"Start Level 1"};
    if (std::string(c.shown) == kFailScreen) expected.push_back("Fail Level 1");
    game.Seconds(2.5f);
    if (std::string(c.shown) == kWinLabel) {
      expected.push_back("Complete Level 1");
      EXPECT_NE(game.Shown("RatingScreen"), nullptr) << c.name;
      EXPECT_EQ(game.Shown(kFailScreen), nullptr) << c.name;
    }
    EXPECT_EQ(game.events(), expected) << c.name;
  }
}

// A finger still resting on the screen swallows the bot's first tap on the lesson's tab; like
// a player it taps again while the hand keeps pointing there, and finishes the level.
TEST(LevelFlow, TheBotFinishesTheLessonWhenItsFirstTapDoesNotTake) {
  test::LevelFixture game(1, 1, [] { platform::Settings::WriteInt("tutorial1.is-complete", 0); });
  tools::AutoplayBot::Start(1, 4.0f);
  int64_t now = game.engine.clock().frameCount;
  game.engine.scriptedInput()->PressAt(now + 5, {20.0f, 20.0f});
  game.engine.scriptedInput()->ReleaseAt(now + 90, {20.0f, 20.0f});
  EXPECT_TRUE(game.StepUntil([&] { return game.engine.quitRequested(); }, 60 * 60 * 2));
  EXPECT_EQ(platform::Settings::ReadInt("tutorial1.is-complete", 0), 1);
}

// The bot knows no screen by name: a screen it has never seen, in front of the lobby, gets
// its button pressed (and not the fight button it covers, which a tap cannot reach), its
// optional button is left alone, and the level is played to the end.
TEST(LevelFlow, TheBotPressesTheButtonOfANewScreenAndLeavesOptionalOnesAlone) {
  test::LevelFixture game(2);
  platform::SceneObject* canvas = game.scene()->Find(content::LevelNames::kCanvas);
  ASSERT_NE(canvas, nullptr);
  platform::SceneObject* gift = Client::Ui::AddBackdrop(canvas, "GiftScreen");
  bool shared = false;
  using platform::ui::RectPlacement;
  platform::ui::Button* share =
      Client::Ui::AddButton(gift, "ShareButton", RectPlacement::At({0.5f, 0.5f}, {0, 200}, {500, 160}), "SHARE",
                            {0.3f, 0.4f, 0.9f, 1});
  share->optional = true;
  share->onClick.Subscribe([&shared] { shared = true; });
  platform::Ref<platform::SceneObject> shown(gift);
  Client::Ui::AddButton(gift, "ClaimButton", RectPlacement::At({0.5f, 0.5f}, {0, -200}, {500, 160}), "CLAIM",
                        {0.3f, 0.8f, 0.3f, 1})
      ->onClick.Subscribe([shown] {
        if (shown) shown->SetOn(false);
      });

  tools::AutoplayBot::Start(1, 4.0f);
  ASSERT_TRUE(game.StepUntil([&] { return !gift->isOn(); }, 60 * 10)) << "the new screen's button was not pressed";
  EXPECT_EQ(game.events(), std::vector<std::string>{}) << "the fight began behind the new screen";
  EXPECT_TRUE(game.StepUntil([&] { return game.engine.quitRequested(); }, 60 * 60 * 2));
  EXPECT_EQ(game.events().size(), 2u);
  EXPECT_FALSE(shared);
}

}  // namespace

namespace {

std::string Outfit(const std::vector<const char*>& sets) {
  static const char* parts[] = {"head", "body", "handleft", "handright", "legleft", "legright"};
  std::string list;
  for (int i = 0; i < 6; ++i)
    list += std::string(i ? "," : "") + "\"pm.part." + sets[static_cast<size_t>(i) % sets.size()] + "." + parts[i] + "\"";
  return "{\"list\":[" + list + "]}";
}

// The lobby hands the reveal screen one icon per worn hero set, in slot order of each set's
// first part; the hero fights with the set the machine stops on.
TEST(LevelFlow, TheRevealPicksOneOfTheWornSets) {
  using Client::Characters::SuperAttackType;
  struct Case {
    std::vector<const char*> sets;  // worn round the six slots in turn
    std::vector<SuperAttackType> offered;
  };
  const Case cases[] = {
      {{"hulk"}, {SuperAttackType::Hulk}},
      {{"hulk", "tor"}, {SuperAttackType::Hulk, SuperAttackType::Tor}},
      {{"flash", "batman", "tanos"}, {SuperAttackType::Flash, SuperAttackType::Batman, SuperAttackType::Tanos}},
  };
  for (const Case& c : cases) {
    std::string outfit = Outfit(c.sets);
    test::LevelFixture game(1, 1, [&] { platform::Settings::WriteString("pm.dressed-parts", outfit); });
    auto* lobby = game.scene()->Find(kRoot)->FindChild("Lobby")->Get<Client::Game::Lobby>();
    ASSERT_TRUE(game.Click(kFightButton));
    EXPECT_EQ(lobby->superAttackTypes(), c.offered) << outfit;
    ASSERT_NE(game.Shown("ChooseElementScreen"), nullptr);
    int slotsShown = 0;
    for (int i = 0; i < 5; ++i) slotsShown += game.Shown("Slot" + std::to_string(i)) != nullptr;
    EXPECT_EQ(slotsShown, static_cast<int>(c.offered.size())) << outfit;
    if (c.offered.size() == 1) {
      game.Seconds(1.45f);
      EXPECT_EQ(game.Shown(kGameScreen), nullptr) << "one icon shows for 1.5 s";
    }
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kGameScreen) != nullptr; }, 600)) << outfit;
    EXPECT_EQ(game.Shown("ChooseElementScreen"), nullptr);
    EXPECT_NE(std::find(c.offered.begin(), c.offered.end(), Hero().superAttackType()), c.offered.end()) << outfit;
  }
}

}  // namespace
