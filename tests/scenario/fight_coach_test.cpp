// What the fight teaches a new player: the first level's tapping hand and SUPER! pointer, and
// the tip a defeat shows.
#include <gtest/gtest.h>

#include <string>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "content/level_scene.h"
#include "content/super_attack_buttons.h"
#include "framework/scene_link_registrator.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_screen.h"
#include "scenario/level_fixture.h"
#include "ui/tutorial/fight_coach.h"

using Client::Characters::EnemyCharacter;
using Client::Characters::PlayerCharacter;
using Client::Ui::FightCoach;
using namespace content::LevelNames;

namespace {

PlayerCharacter& Hero() { return *Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>(); }
EnemyCharacter& Enemy() { return *Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>(); }

// A level brought to the start of its fight. The hero, the enemy and the coach all belong to the
// loaded scene, so Hero() and Enemy() are for use while this lives.
struct Fight {
  explicit Fight(int level) : game(level) {
    coach = game.scene()->Find(kRoot)->Get<FightCoach>();
    // Googletest's ASSERT macros return from the function and cannot be used in a constructor, so
    // a failure here is recorded and the steps go on.
    EXPECT_TRUE(game.Click(kFightButton));
    EXPECT_TRUE(game.StepUntil([] { return Hero().isBattle(); }));
    game.engine.Step();
  }
  // Sets the tap for the next frame and runs two, so the coach's hint can be checked as soon as
  // this returns.
  void Tap() {
    game.engine.scriptedInput()->TapAt(game.engine.clock().frameCount + 1, {270, 700});
    game.engine.RunFrames(2);
  }
  // Where the hand's fingertip is, in window pixels, and how far that is from `point`.
  float HandFrom(glm::vec2 point) const {
    platform::SceneObject* hand = game.Shown(kFightHandName);
    // A hidden hand counts as very far away, so a "less than 5 pixels" check fails instead of
    // reading a null object.
    if (!hand) return 1e9f;
    return glm::distance(platform::ui::WindowPointFromInterface(hand->Get<platform::ui::RectLayout>()->position()), point);
  }
  // Judged by what the player sees: the lines round the super attack button show only with a full
  // gauge.
  bool gaugeFull() const { return game.Shown(content::kSuperAttackLines) != nullptr; }

  test::LevelFixture game;
  FightCoach* coach = nullptr;
};

TEST(FightCoach, TheFirstFightsHandTapsOnTheEnemyUntilATapAndAfterTwoIdleSeconds) {
  Fight fight(1);
  ASSERT_NE(fight.coach, nullptr);
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::Tap) << "before the first tap";
  glm::vec3 chest = platform::Camera::main()->ProjectToScreen(Enemy().sceneObject()->position() +
                                                              glm::vec3(0, FightCoach::kEnemyChest, 0));
  EXPECT_LT(fight.HandFrom(chest), 5.0f) << "on the enemy";

  fight.Tap();
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::None) << "gone on the tap";
  EXPECT_EQ(fight.game.Shown(kFightHandName), nullptr);
  // Stops just short of the limit. With two idle seconds this is 1.85 s, or 111 frames, and the
  // 0.2 s below add 12, which passes the 120th.
  fight.game.Seconds(FightCoach::kIdleSeconds - 0.15f);
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::None) << "not yet";
  fight.game.Seconds(0.2f);
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::Tap) << "two seconds without a tap";
  EXPECT_NE(fight.game.Shown(kFightHandName), nullptr);
  fight.Tap();
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::None);
}

TEST(FightCoach, TheFirstFullGaugeIsPointedOutOnce) {
  Fight fight(1);
  fight.game.engine.scriptedInput()->SetAutoTap(6, {270, 700});
  // Also stops when the fight ends, so the next check can tell a full gauge from a fight that was
  // over too soon.
  ASSERT_TRUE(fight.game.StepUntil([&] { return fight.gaugeFull() || !Hero().isBattle(); }, 60 * 60));
  ASSERT_TRUE(Hero().isBattle()) << "the gauge fills before the fight ends";
  fight.game.engine.RunFrames(2);
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::Super);
  platform::SceneObject* button = fight.game.Shown(content::kSuperAttackButton);
  EXPECT_LT(fight.HandFrom(platform::ui::WindowPointFromInterface(button->Get<platform::ui::RectLayout>()->position())), 5.0f);
  // The two frames already run come on top of this wait, so the pointer's time is up when the hint
  // is read.
  fight.game.Seconds(FightCoach::kSuperPointerSeconds);
  EXPECT_NE(fight.coach->hint(), FightCoach::Hint::Super) << "a short pointer, and only once";
  fight.game.engine.scriptedInput()->SetAutoTap(0, {});
}

TEST(FightCoach, LaterLevelsShowNoHand) {
  Fight fight(2);
  // Longer than the idle time after which the first level's hand comes back.
  fight.game.Seconds(3.0f);
  EXPECT_EQ(fight.coach->hint(), FightCoach::Hint::None);
  EXPECT_EQ(fight.game.Shown(kFightHandName), nullptr);
}

// A lost fight's tip, from how it went: a full gauge left unused, too few taps, or a hero
// weaker than the enemy (the third level's is, in the parts a new player wears).
TEST(FightCoach, ADefeatShowsTheTipForWhatHappened) {
  struct Case {
    int level;
    float tapRate;
    bool untilGaugeFull;
    const char* tip;
  };
  // The two cases at level 3 differ only in tap rate and expect the same tip: between 3.5 and 6
  // the weaker hero is the reason given, not the tapping.
  for (const Case& c : {Case{2, 0.0f, false, FightCoach::kTapFaster}, Case{2, 6.0f, true, FightCoach::kUseSuper},
                        Case{3, 6.0f, false, FightCoach::kStrongerParts}, Case{3, 3.5f, false, FightCoach::kStrongerParts}}) {
    SCOPED_TRACE(c.tip);
    Fight fight(c.level);
    fight.game.engine.scriptedInput()->SetAutoTap(c.tapRate, {270, 700});
    if (c.untilGaugeFull)
      ASSERT_TRUE(fight.game.StepUntil([&] { return fight.gaugeFull(); }, 60 * 60));
    else
      fight.game.Seconds(1.5f);
    // Makes sure each case is what it claims: 1.5 seconds of tapping must not have filled the
    // gauge, or the tip for an unused super attack could show instead.
    ASSERT_EQ(fight.gaugeFull(), c.untilGaugeFull);
    // F2 turns the running fight into a defeat at once, so the tip depends on how the fight went
    // so far and not on who would have won.
    fight.game.TapKey(platform::Key::F2);
    ASSERT_TRUE(fight.game.StepUntil([&] { return fight.game.Shown(kFailScreen) != nullptr; }, 5));
    fight.game.engine.RunFrames(2);
    platform::SceneObject* tip = fight.game.Shown(kDefeatTip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Get<platform::ui::Text>()->text, c.tip);
  }
}

}  // namespace
