/*
 * Covers the wallet, the choice of the next level scene and the bootstrap that ties them to stored
 * settings. The wallet and the index rule are tested as plain calls over tables of cases. The
 * level loop and the bootstrap run in an engine with settings in memory, where a stored value has
 * to be written before the object that reads it is created. Scene changes are read back after the
 * engine has stepped or opened the scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/game_assets.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/analytics.h"
#include "tools/engine_host.h"
#include "services/init_service.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "model/save.h"
#include "platform/log.h"
#include "test_support.h"

using namespace platform;
using Client::Money;
using Client::Services::LevelLoopSystem;

// Each case starts from a new wallet of 5, so no case depends on another. Negative amounts change
// nothing in Add and Take, while Take may go below zero: 5 - 7 = -2. TakeIfIsSufices refuses 7 and
// leaves 5, and accepts -3 without changing the amount.
TEST(MoneyTest, OperationsFromFiveCoins) {
  struct Case {
    const char* what;
    std::function<bool(Money&)> act;  // returns the operation's result, true when it has none
    bool result;
    int after;
  };
  std::vector<Case> cases = {
      {"Add(-5)", [](Money& m) { m.Add(-5); return true; }, true, 5},
      {"Add(0)", [](Money& m) { m.Add(0); return true; }, true, 5},
      {"Add(3)", [](Money& m) { m.Add(3); return true; }, true, 8},
      {"Take(0)", [](Money& m) { m.Take(0); return true; }, true, 5},
      {"Take(-5)", [](Money& m) { m.Take(-5); return true; }, true, 5},
      {"Take(7)", [](Money& m) { m.Take(7); return true; }, true, -2},
      {"TakeIfIsSufices(7)", [](Money& m) { return m.TakeIfIsSufices(7); }, false, 5},
      {"TakeIfIsSufices(5)", [](Money& m) { return m.TakeIfIsSufices(5); }, true, 0},
      {"TakeIfIsSufices(-3)", [](Money& m) { return m.TakeIfIsSufices(-3); }, true, 5},
      {"IsSufices(5)", [](Money& m) { return m.IsSufices(5); }, true, 5},
      {"IsSufices(6)", [](Money& m) { return m.IsSufices(6); }, false, 5},
  };
  for (auto& c : cases) {
    Money money(5);
    EXPECT_EQ(c.act(money), c.result) << c.what;
    EXPECT_EQ(money.amount(), c.after) << c.what;
  }
  // Adding 99 with 10 left to the limit would pass it by 89, and signed overflow is undefined in
  // C++. The lower end is tested the same way with 3 left.
  Money rich(std::numeric_limits<int>::max() - 10);
  rich.Add(99);
  EXPECT_EQ(rich.amount(), std::numeric_limits<int>::max()) << "a wallet stops at the limit instead of wrapping";
  Money poor(std::numeric_limits<int>::min() + 3);
  poor.Take(1000);
  EXPECT_EQ(poor.amount(), std::numeric_limits<int>::min());
}

// Below the scene count the counter is the index. From there on only the scenes after the tutorial
// repeat: with 5 scenes and 2 tutorial levels, counter 10 gives 2 + (10 - 2) % 3 = 4. If the
// tutorial takes up the whole list, all scenes repeat, so counter 5 of 2 gives 5 % 2 = 1. An empty
// list gives -1.
TEST(LevelLoopTest, SceneIndexForCounter) {
  struct Case {
    int counter, count, tutorial, index;
  };
  for (auto c : std::vector<Case>{{0, 5, 2, 0}, {1, 5, 2, 1}, {4, 5, 2, 4}, {5, 5, 2, 2}, {6, 5, 2, 3}, {7, 5, 2, 4},
                                  {10, 5, 2, 4}, {3, 5, 2, 3}, {2, 3, 2, 2}, {9, 3, 2, 2}, {4, 4, 0, 0}, {5, 4, 0, 1},
                                  // broken configuration: the whole list loops instead of dividing by zero
                                  {5, 2, 2, 1}, {6, 2, 3, 0}, {0, 0, 2, -1},
                                  // the largest counter does not overflow
                                  {std::numeric_limits<int>::max(), 5, 2, 2 + (std::numeric_limits<int>::max() - 2) % 3}}) {
    EXPECT_EQ(LevelLoopSystem::ValidateLevel(c.counter, c.count, c.tutorial), c.index)
        << c.counter << " of " << c.count << " with " << c.tutorial << " tutorial levels";
  }
}

// The scenes S0 to S4 are empty; their names are enough to tell which one the loop opened.
class LevelLoopSceneTest : public ::testing::Test {
 protected:
  LevelLoopSceneTest() : engine(test::MemoryEngine()) {
    for (const char* name : {"S0", "S1", "S2", "S3", "S4"}) engine.RegisterScene(name, [](Scene&) {});
  }
  // The names and the tutorial count are set while the build scope is open; it closes when the
  // helper returns. The loop is kept across scenes because the tests go on using it after it has
  // loaded one. The stored level must be written before this call.
  LevelLoopSystem* MakeLoop(std::vector<std::string> names, int tutorial = 2) {
    BuildScope build;
    auto* loop = CreateObject("loop")->Attach<LevelLoopSystem>();
    loop->_levelsName = std::move(names);
    loop->_tutorialLevelsCount = tutorial;
    KeepAcrossScenes(loop->sceneObject());
    return loop;
  }
  tools::EngineHost engine;
};

TEST_F(LevelLoopSceneTest, LoadNextStoresTheCounterAndReloadNeverDoes) {
  Settings::WriteInt("level", 4);
  LevelLoopSystem* loop = MakeLoop({"S0", "S1", "S2", "S3", "S4"});
  EXPECT_EQ(loop->currentIndex(), 4);
  EXPECT_EQ(loop->currentNumber(), 5);
  // Reload opens the scene for the unchanged counter, 4, which is S4.
  loop->Reload();
  engine.Step();
  EXPECT_EQ(engine.activeScene()->name(), "S4");
  EXPECT_EQ(Settings::ReadInt("level"), 4);
  // The counter goes from 4 to 5, past the last scene, so the index is 2 + (5 - 2) % 3 = 2 and S2
  // opens. The stored value and the shown number keep growing although the scenes repeat.
  loop->LoadNext();
  engine.Step();
  EXPECT_EQ(engine.activeScene()->name(), "S2");
  EXPECT_EQ(Settings::ReadInt("level"), 5);
  EXPECT_EQ(loop->currentNumber(), 6);
}

TEST_F(LevelLoopSceneTest, FreshInstallStartsAtTheFirstSceneAndBadValuesWarn) {
  LevelLoopSystem* fresh = MakeLoop({"S0", "S1", "S2"});
  EXPECT_EQ(fresh->currentNumber(), 1);
  LogCapture log;
  Settings::WriteInt("level", -4);
  // Two scenes with two tutorial levels leave nothing to repeat, which brings the second warning;
  // the stored -4 is read as 0.
  LevelLoopSystem* negative = MakeLoop({"S0", "S1"}, 2);
  EXPECT_EQ(negative->currentIndex(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "one for the stored value, one for the configuration";
  // A stored counter at the integer limit is cut to kMaxLevel, which leaves room for LoadNext to
  // add one and for the shown number to stay positive.
  Settings::WriteInt("level", std::numeric_limits<int>::max());
  LevelLoopSystem* huge = MakeLoop({"S0", "S1", "S2"});
  EXPECT_EQ(huge->currentIndex(), LevelLoopSystem::kMaxLevel);
  huge->LoadNext();
  EXPECT_GT(huge->currentNumber(), 0);
}

class InitServiceTest : public ::testing::Test {
 protected:
  InitServiceTest() : engine(test::MemoryEngine()) {}

  // A scene holding the bootstrap, like every scene of the game.
  void RegisterBootstrapScene(const std::string& name, Client::ISave* saveable) {
    // The builder runs when the scene opens, not here, so the pointer it captures must still be
    // valid then.
    engine.RegisterScene(name, [saveable](Scene&) {
      SceneObject* root = CreateObject("root");
      root->Attach<SharedObject>();
      auto* init = root->Attach<Client::InitService>();
      auto& assets = content::Assets();
      init->_playerModelSo = &assets.playerModel;
      init->_levelSystemTemplate = &assets.levelSystemTemplate;
      init->_analyticsClientTemplate = &assets.analyticsClientTemplate;
      // The cast goes across from ISave to Object, which works because the test's class derives
      // from both. The player model is in the list as well, so it is loaded and saved alongside.
      if (saveable) init->_saveObjects = {dynamic_cast<Object*>(saveable), &assets.playerModel};
    });
  }
  tools::EngineHost engine;
};

// Counts the calls, so a second load or an extra save shows up as a number.
struct CountingSave : Object, Client::ISave {
  int loads = 0, saves = 0;
  void Load() override { ++loads; }
  void Save() override { ++saves; }
};

// Scene A performs the bootstrap: it loads the saved objects and makes the wallet, the level loop
// and the analytics client. Scene B has its own InitService, which must find all this done and
// leave it alone, yet still save when focus is lost.
TEST_F(InitServiceTest, BootstrapRunsOncePerProcessAndEveryInstanceSavesOnFocusLoss) {
  CountingSave saveable;
  Settings::WriteInt("money", 40);
  RegisterBootstrapScene("A", &saveable);
  RegisterBootstrapScene("B", &saveable);
  engine.OpenSceneNow("A");
  Client::Money* wallet = Vantel::SceneLinkRegistrator::GetLink<Client::Money>();
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->amount(), 40);
  EXPECT_EQ(saveable.loads, 1);
  ASSERT_NE(Vantel::SceneLinkRegistrator::GetLink<Client::ILevelLoader>(), nullptr);
  ASSERT_NE(AnalyticsClient::Current(), nullptr);
  EXPECT_TRUE(AnalyticsClient::Current()->initialized());

  engine.OpenSceneNow("B");
  EXPECT_EQ(Vantel::SceneLinkRegistrator::GetLink<Client::Money>(), wallet) << "one wallet";
  EXPECT_EQ(saveable.loads, 1);
  EXPECT_NE(Client::InitService::levelSystem(), nullptr) << "the level loop survives the load";

  wallet->Add(2);
  engine.SetFocus(false);
  EXPECT_EQ(Settings::ReadInt("money"), 42);
  wallet->Add(1);
  // The wallet holds 43 by now while 42 is stored, so a save on gaining focus would be seen.
  engine.SetFocus(true);
  EXPECT_EQ(Settings::ReadInt("money"), 42) << "gaining focus writes nothing";
  engine.SetFocus(false);
  engine.SetFocus(false);
  EXPECT_EQ(Settings::ReadInt("money"), 43);
  // One save for each of the three SetFocus(false) calls, including the repeated one; two services
  // saving at once would give more.
  EXPECT_EQ(saveable.saves, 3);
}
