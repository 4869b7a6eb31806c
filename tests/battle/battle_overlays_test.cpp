/*
 * Tests what the battle scene draws over the fighters: health bars and nicknames, the tap hint and
 * the floating damage numbers. Each test loads the whole scene through BattleFixture and steps it
 * frame by frame, so durations are checked as frame counts at 60 a second. Overlays of a fighter
 * are found by name below its object, the hint through its scene link.
 */
#include <gtest/gtest.h>

#include "battle/overlays/character_help_label.h"
#include "battle/overlays/health_bar_instance_canvas.h"
#include "battle_fixture.h"
#include "framework/scene_link_registrator.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"

using namespace platform;
using namespace Client::Characters;

namespace {

SceneObject* Overlay(Component& fighter, const char* name) { return fighter.sceneObject()->FindChild(name); }

}  // namespace

TEST(BattleOverlaysTest, BarsAndNicknamesShowOnlyWhileTheFightRuns) {
  test::BattleFixture battle;
  battle.engine.RunFrames(2);
  // The casts give the list a single element type, as the two fighters are of different classes.
  for (Component* fighter : {static_cast<Component*>(battle.hero), static_cast<Component*>(battle.enemy)}) {
    EXPECT_FALSE(Overlay(*fighter, "HealthBar")->isOn());
    EXPECT_FALSE(Overlay(*fighter, "Nickname")->isOn());
  }
  battle.StartBattle();
  battle.engine.Step();
  // Half of the maximum gives a fill of 0.5, which the bar shows only after the next step.
  battle.enemyHealth().Reset(40, 80);
  battle.engine.Step();
  for (Component* fighter : {static_cast<Component*>(battle.hero), static_cast<Component*>(battle.enemy)}) {
    EXPECT_TRUE(Overlay(*fighter, "HealthBar")->isOn());
    EXPECT_TRUE(Overlay(*fighter, "Nickname")->isOn());
  }
  auto* bar = Overlay(*battle.enemy, "HealthBar")->Get<Client::HealthBar_InstanceCanvas>();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bar->barImage->fillAmount(), 0.5f);
  glm::vec3 above = bar->sceneObject()->position() - battle.enemy->sceneObject()->position();
  EXPECT_NEAR(above.x, 0.0f, 1e-5f);
  EXPECT_GT(above.y, 2.0f);
  EXPECT_FALSE(Overlay(*battle.enemy, "Nickname")->Get<WorldLabel>()->text.empty());

  // A captured enemy keeps them; a beaten one loses them, and the winner too.
  battle.enemy->Begin();
  battle.engine.Step();
  EXPECT_TRUE(Overlay(*battle.enemy, "HealthBar")->isOn());
  battle.enemy->End(true);
  battle.enemyHealth().Reset(0, 80);
  battle.engine.RunFrames(2);
  // The winner has to be back in Idle first, otherwise the checks below would look at a fight
  // still ending.
  ASSERT_EQ(battle.hero->state(), PlayerCharacter::State::Idle);
  for (Component* fighter : {static_cast<Component*>(battle.hero), static_cast<Component*>(battle.enemy)}) {
    EXPECT_FALSE(Overlay(*fighter, "HealthBar")->isOn());
    EXPECT_FALSE(Overlay(*fighter, "Nickname")->isOn());
  }
}

TEST(BattleOverlaysTest, TheTapHintStaysTwoSecondsAndUntilTwoTaps) {
  struct Case {
    int tapAfterFrames[2];  // frames after the hint appeared
    int hiddenAfter;        // frames after the hint appeared, at the latest
  };
  // Two quick taps at once do not end it before 2 s; two late taps end it at the second one.
  for (const Case& c : {Case{{1, 3}, 121}, Case{{150, 170}, 171}}) {
    test::BattleFixture battle;
    SceneObject* hint = Vantel::SceneLinkRegistrator::GetNamedLink<SceneObject>(CharacterHelpLabel::kLabelLink);
    battle.engine.RunFrames(3);
    EXPECT_FALSE(hint->isOn());
    battle.StartBattle();
    battle.engine.Step();
    ASSERT_TRUE(hint->isOn());
    int64_t shown = battle.engine.clock().frameCount;
    // Taps are set for absolute frame numbers, so the offsets are added to the frame in which the
    // hint was first seen on.
    for (int after : c.tapAfterFrames) battle.engine.scriptedInput()->TapAt(shown + after, {5, 5});
    int frames = 0;
    // The cap of 400 frames makes a hint that stays on fail the checks below instead of hanging
    // the test.
    while (hint->isOn() && frames < 400) {
      battle.engine.Step();
      ++frames;
    }
    // The extra frame is for hiding after completion: the quick taps must end at 121 or 122
    // frames, the late ones at 172 at the latest.
    EXPECT_LE(frames, c.hiddenAfter + 1) << c.tapAfterFrames[0];
    EXPECT_GE(frames, 121) << "at least two seconds, hidden the frame after completing";
    battle.engine.RunFrames(30);
    EXPECT_FALSE(hint->isOn()) << "done for this battle";
  }
}

TEST(BattleOverlaysTest, AFloatingNumberLivesExactlyOneAndAHalfSecondsRisingAndFading) {
  test::BattleFixture battle;
  battle.engine.Step();
  battle.enemy->TakeDamage(7);
  ASSERT_EQ(battle.Labels().size(), 1u);
  // The object itself is held on to, because Labels() leaves out a label as soon as it stops
  // running.
  Ref<SceneObject> label(battle.Labels()[0]->sceneObject());
  float startY = label->position().y;
  int frames = 0;
  while (label->activeInTree() && frames < 200) {
    battle.engine.Step();
    // The step in which the label goes is not counted, so 1.5 s, or 90 frames, reads as 89.
    if (label->activeInTree()) ++frames;
  }
  EXPECT_EQ(frames, 89) << "created in one frame and gone at the end of the frame 1.5 s later";
  EXPECT_TRUE(battle.Labels().empty());

  // The next number reuses it, starting its rise and fade again from the new place.
  battle.enemy->TakeDamage(8);
  ASSERT_EQ(battle.Labels().size(), 1u);
  EXPECT_EQ(battle.Labels()[0]->sceneObject(), label.get());
  EXPECT_EQ(battle.LabelTexts(), std::vector<std::string>{"-8"});
  // Two starting heights that are each within kJitter of the chest can differ by twice that.
  EXPECT_NEAR(label->position().y, startY, 2.0f * Client::Ui::WorldTweenLabel::kJitter) << "back at the chest";
  battle.engine.Step();
  EXPECT_LT(label->position().y, startY + 0.1f) << "risen from the start, not from where it ended";
  battle.engine.RunFrames(60);
  EXPECT_GT(label->position().y, startY + 0.3f);
  EXPECT_LT(label->Get<WorldLabel>()->color.a, 1.0f);
  // With the 61 steps before, this makes 91, just past the 90 frames of a full life.
  battle.engine.RunFrames(30);
  EXPECT_TRUE(battle.Labels().empty()) << "the reused number goes after its own 1.5 s";
}
