// A new player's first level: the lesson in the lobby, driven with the scripted pointer.
#include <gtest/gtest.h>

#include "content/dressing/lobby_dressing.h"
#include "content/level_scene.h"
#include "ui/dressing_fixture.h"
#include "ui/tutorial/tutorial1.h"
#include "ui/tutorial/ui_help_pointer.h"

using Client::CharacterPartConfig;
using Client::Tutorials::Tutorial1;
using Client::View::UiHelpPointer;
using PartType = CharacterPartConfig::PartType;
using test::DressingFixture;

namespace {

constexpr int kLegsTab = 3;

// Runs the real lobby and keeps pointers to the objects the lesson switches on and off. The
// default start serves the plain tests; a derived fixture passes its own level and stored flag.
class TutorialTest : public ::testing::Test {
 protected:
  explicit TutorialTest(DressingFixture::Start start = {.inLevel = true}) : game(start) {
    platform::SceneObject* root = game.engine.activeScene()->Find(content::LevelNames::kRoot);
    tutorial = root->Find(content::kTutorialName)->Get<Tutorial1>();
    canvas = game.engine.activeScene()->Find(content::LevelNames::kCanvas);
    pointer = canvas->Find(content::kHelpPointerName)->Get<UiHelpPointer>();
    fight = canvas->Find(std::string("LobbyScreen/") + content::LevelNames::kFightButton);
    // Two frames pass before a test body looks at anything, so the checks see the lobby after its
    // first updates.
    game.engine.RunFrames(2);
  }
  // Only the value 1 counts as completed. A missing key reads as 0, and another number such as 2
  // is not completed either.
  bool stored() const { return platform::Settings::ReadInt(Tutorial1::kIsCompleteKey, 0) == 1; }
  glm::vec2 SlotPoint(int slot) const { return game.WindowPointOf(game.tab(kLegsTab)->GetSlot(slot)); }
  Client::Players::CharacterPartModel* wornLeg() const {
    return game.playerModel().dressedParts().Get(PartType::LegLeft);
  }

  // Declared before the raw pointers below because the constructor fills them from the scene this
  // fixture's engine runs. They own nothing and hold only while that scene is loaded.
  DressingFixture game;
  Tutorial1* tutorial = nullptr;
  platform::SceneObject* canvas = nullptr;
  UiHelpPointer* pointer = nullptr;
  platform::SceneObject* fight = nullptr;
};

// Walks the lesson in its order: legs tab, drag of the first card onto the hero, fight button.
// Each stage first tries controls that must stay blocked, then makes the one move that leads on.
TEST_F(TutorialTest, ANewPlayerIsLedFromTheLegsTabThroughTheDragToTheFight) {
  ASSERT_TRUE(tutorial->isWaitingForPlayer());
  EXPECT_FALSE(fight->isOn());
  EXPECT_TRUE(game.tabs->sceneObject()->Find("CraftYourHeroLabel")->isOn());
  EXPECT_TRUE(pointer->sceneObject()->isOn());
  EXPECT_EQ(pointer->state(), UiHelpPointer::State::Bounce);

  // Until the legs tab is opened nothing else reacts: not another tab, not a card.
  game.SelectTab(1);
  EXPECT_EQ(game.selectedTab(), 0);
  // The worn head is remembered by pointer, so a drag that got through and swapped the part would
  // show as a different model.
  Client::Players::CharacterPartModel* worn = game.playerModel().dressedParts().Get(PartType::Head);
  game.DragTo(game.WindowPointOf(game.tab(0)->GetSlot(0)), game.WindowPointOf(game.zone));
  game.Release();
  EXPECT_EQ(game.playerModel().dressedParts().Get(PartType::Head), worn);

  game.SelectTab(kLegsTab);
  EXPECT_EQ(game.selectedTab(), kLegsTab);
  EXPECT_EQ(pointer->state(), UiHelpPointer::State::Tween);

  // Now only the first card and the hero take touches.
  game.SelectTab(0);
  EXPECT_EQ(game.selectedTab(), kLegsTab);
  Client::Players::CharacterPartModel* leg = wornLeg();
  game.DragTo(SlotPoint(1), game.WindowPointOf(game.zone));
  game.Release();
  EXPECT_TRUE(tutorial->isWaitingForPlayer()) << "the second card is blocked";
  // The first card dropped anywhere but on the hero leaves the lesson waiting.
  game.DragTo(SlotPoint(0), SlotPoint(0) + glm::vec2(0.0f, 200.0f));
  game.Release();
  EXPECT_TRUE(tutorial->isWaitingForPlayer());
  EXPECT_FALSE(fight->isOn());

  game.DragTo(SlotPoint(0), game.WindowPointOf(game.zone));
  game.Release();
  // The drop is given two frames to take effect before the fight button and the label are read.
  game.engine.RunFrames(2);
  // The worn part is the same before and after, so this line alone cannot show that the drop
  // counted. The hint, the fight button and the freed tabs below show it.
  EXPECT_EQ(wornLeg(), leg) << "slot 0 holds the worn leg: the drop puts it back on show";
  EXPECT_NE(game.zone->Find("Hint")->Get<platform::ui::Text>()->text, Client::Controllers::UiCharacterPartsTab::kAlreadyWorn)
      << "the hero's look changed";
  EXPECT_TRUE(fight->isOn());
  EXPECT_FALSE(game.tabs->sceneObject()->Find("CraftYourHeroLabel")->isOn());
  EXPECT_FALSE(stored()) << "stored only at the end";
  EXPECT_EQ(pointer->state(), UiHelpPointer::State::Bounce);
  game.SelectTab(1);
  EXPECT_EQ(game.selectedTab(), 1) << "every control works again";

  game.Tap(fight);
  game.engine.RunFrames(2);
  // The flag is written at the tap on the fight button, not at the drop, so a player who leaves in
  // between still has no completed lesson.
  EXPECT_TRUE(stored());
  EXPECT_FALSE(pointer->sceneObject()->isOn());
  EXPECT_FALSE(tutorial->isWaitingForPlayer());
}

struct SkipCase {
  int level;
  int storedFlag;
  bool runs;
};

// GetParam() is static and gtest sets the parameter before it builds the fixture, so it can be
// read while the first base is still being constructed.
class TutorialSkipTest : public TutorialTest, public ::testing::WithParamInterface<SkipCase> {
 protected:
  TutorialSkipTest()
      : TutorialTest({.level = GetParam().level, .inLevel = true, .tutorialFlag = GetParam().storedFlag}) {}
};

// While the lesson runs the fight button is hidden and the pointer shown; when it is skipped both
// are the other way round.
TEST_P(TutorialSkipTest, RunsOnlyOnTheFirstLevelUntilCompleted) {
  EXPECT_EQ(tutorial->isWaitingForPlayer(), GetParam().runs);
  EXPECT_EQ(fight->isOn(), !GetParam().runs);
  EXPECT_EQ(pointer->sceneObject()->isOn(), GetParam().runs);
}

// On level 1 only the stored value 1 stops the lesson: -1 and 2 both let it run. On level 2 it
// stays off even with 0 stored.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialSkipTest,
                         ::testing::Values(SkipCase{1, -1, true}, SkipCase{1, 1, false}, SkipCase{1, 2, true},
                                           SkipCase{2, -1, false}, SkipCase{2, 0, false}));

}  // namespace
