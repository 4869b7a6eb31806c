/*
 * Drives the debug panel through scripted keys and taps, in a game started from its first scene
 * with settings held in memory. The fixture waits for the first level to load, then finds the
 * panel in the persistent scene. The tests open it with F4, click buttons by caption, and check
 * the wallet, the models and whether the game's own widgets get input. Input is scheduled for the
 * next frame, so frames must run before a result is read.
 */
#include <gtest/gtest.h>

#include "content/debug_tools.h"
#include "content/game_assets.h"
#include "content/game_content.h"
#include "framework/scene_link_registrator.h"
#include "model/player_model.h"
#include "model/tab_model.h"
#include "tools/engine_host.h"
#include "platform/input.h"
#include "platform/render/screen.h"
#include "platform/settings.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/immediate_gui.h"
#include "services/game_debug_window.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "test_support.h"

using platform::Key;

namespace {

// The game from its first scene, with the debug tools every scene brings.
class DebugPanelTest : public ::testing::Test {
 protected:
  DebugPanelTest() : engine(test::MemoryEngine()) {
    platform::Screen::SetSize({1080, 1920});
    content::RegisterScenes(engine);
    // Written before the first scene opens, so that the wallet starts from 50; the sums in the
    // money tests build on it.
    platform::Settings::WriteInt("money", 50);
    engine.OpenSceneNow(content::kFirstScene);
    engine.RunFrames(90);  // the start-up scene loads the first level after a second
    // The level's own widgets, which the panel must silence while it is shown.
    if (!platform::ui::PointerRouter::current()) platform::ui::CreatePointerRouter();
    // The tools live in the persistent scene, not in the level, so these pointers stay usable when
    // a button reloads the level.
    tools = engine.persistentScene().Find(content::kDebugToolsName);
    panel = tools->Find(content::kDebugPanelName);
  }
  Client::Money& money() const { return *Vantel::SceneLinkRegistrator::GetLink<Client::Money>(); }
  // The key is set for the frame after the current one; the two frames run here cover the press
  // and one more.
  void PressF4() {
    engine.scriptedInput()->KeyTapAt(engine.clock().frameCount + 1, Key::F4);
    engine.RunFrames(2);
  }
  Client::GameDebugWindow* window() const { return panel->Get<Client::GameDebugWindow>(); }
  // Clicks the panel's button with that caption where the last pass drew it.
  void Click(const std::string& caption) {
    // The button must have been drawn already, so the panel has to be open. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    auto centre = window()->window().ButtonCentre(caption);
    ASSERT_TRUE(centre.has_value()) << caption;
    engine.scriptedInput()->TapAt(engine.clock().frameCount + 1, *centre);
    engine.RunFrames(3);
  }
  tools::EngineHost engine;
  platform::SceneObject* tools = nullptr;
  platform::SceneObject* panel = nullptr;
};

TEST_F(DebugPanelTest, F4OpensAndClosesThePanelAndItsCloseButtonGivesInputBack) {
  EXPECT_FALSE(panel->isOn());
  ASSERT_NE(platform::ui::PointerRouter::current(), nullptr);
  PressF4();
  ASSERT_TRUE(panel->isOn());
  platform::ui::PointerRouter* events = platform::ui::PointerRouter::current();
  EXPECT_EQ(events, nullptr) << "the game's widgets get no input while the panel is shown";
  Click("Close");
  EXPECT_FALSE(panel->isOn());
  EXPECT_NE(platform::ui::PointerRouter::current(), nullptr);
  // Opening again after the Close button shows that the button and the key share one state: a
  // single press is enough.
  PressF4();
  EXPECT_TRUE(panel->isOn());
  PressF4();
  EXPECT_FALSE(panel->isOn());
}

TEST_F(DebugPanelTest, TheBackKeyClosesAnOpenPanelBeforeItQuits) {
  PressF4();
  ASSERT_TRUE(panel->isOn());
  // The same key does two jobs in turn: with the panel open it only closes it, and the next press
  // reaches the level's quit dialog.
  engine.scriptedInput()->KeyTapAt(engine.clock().frameCount + 1, Key::Escape);
  engine.RunFrames(2);
  EXPECT_FALSE(panel->isOn());
  EXPECT_FALSE(engine.quitRequested());
  // Then the level asks before it quits.
  engine.scriptedInput()->KeyTapAt(engine.clock().frameCount + 1, Key::Escape);
  engine.RunFrames(2);
  EXPECT_FALSE(engine.quitRequested());
  platform::SceneObject* asked = engine.activeScene()->Find("LevelCanvas/QuitDialog");
  ASSERT_NE(asked, nullptr);
  EXPECT_TRUE(asked->isOn());
}

// The sign button shows the current sign and flips it when clicked, and the amounts change caption
// with it: " 1000" while adding, "-1000" while taking. From 50 the steps give 50 + 100 = 150, 150
// - 1000 = -850 and -850 + 1000 = 150.
TEST_F(DebugPanelTest, MoneyButtonsAddOrTakeAsTheSignButtonSays) {
  PressF4();
  Click(" 100");
  EXPECT_EQ(money().amount(), 150);
  Click("+");
  EXPECT_FALSE(window()->moneyOperation());
  // Taking has no lower bound: 1000 from 150 leaves -850.
  Click("-1000");
  EXPECT_EQ(money().amount(), -850);
  Click("-");
  Click(" 1000");
  EXPECT_EQ(money().amount(), 150);
}

TEST_F(DebugPanelTest, OpenAllPartsAndOpenAllSlotsOpenEverythingAndReloadTheLevel) {
  PressF4();
  // The slots are checked in the shared tab models rather than in widgets, which a level reload
  // replaces.
  Click("Open All Slots");
  for (const auto& tab : content::Assets().tabModels)
    for (int i = 0; i < tab->GetSlotModelsCount(); ++i) EXPECT_TRUE(tab->GetSlotModel(i).isOpen);
  Click("Open All Parts");
  auto* model = Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
  EXPECT_TRUE(model->isAllSkillsOpen());
  engine.RunFrames(2);
  EXPECT_TRUE(panel->isOn()) << "the panel stays open across the reload";
  EXPECT_EQ(platform::ui::PointerRouter::current(), nullptr);
}

TEST_F(DebugPanelTest, HoldingF3AddsTenAFrame) {
  // The key goes down at frame first and up 30 frames later, so it is held for 30 frames and adds
  // 30 * 10 = 300. The 40 frames run past the release, which would reveal money still being added.
  int64_t first = engine.clock().frameCount + 1;
  engine.scriptedInput()->KeyDownAt(first, Key::F3);
  engine.scriptedInput()->KeyUpAt(first + 30, Key::F3);
  engine.RunFrames(40);
  EXPECT_EQ(money().amount(), 50 + 300);
}

}  // namespace
