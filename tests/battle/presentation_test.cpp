// How the fight is shown: the impact of every blow, the super attack as an event and the
// knock-out, in the real Battle scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/battle_camera_moves.h"
#include "battle/presentation/impact_director.h"
#include "battle/presentation/knock_out.h"
#include "battle/presentation/screen_shake.h"
#include "battle_fixture.h"
#include "content/arena.h"
#include "content/game_assets.h"
#include "content/super_attack_banner.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;
using Client::Presentation::BattleCameraMoves;
using Client::Presentation::ImpactDirector;
using Client::Presentation::KnockOut;

namespace {

// A fight under way, the hero tapping four times a second.
struct Fight : test::BattleFixture {
  Fight() {
    engine.scriptedInput()->SetAutoTap(4, {270, 480});
    StartBattle();
    engine.Step();
  }

  ImpactDirector& impact() const { return *engine.activeScene()->Find("Presentation")->Get<ImpactDirector>(); }
  KnockOut& knockOut() const { return *engine.activeScene()->Find("Presentation")->Get<KnockOut>(); }
  BattleCameraMoves& camera() const { return *Camera::main()->sceneObject()->Get<BattleCameraMoves>(); }
  Animator& heroAnimator() const { return *hero->GetCharacterView()->animator(); }
  Animator& enemyAnimator() const { return *enemy->animator(); }
  // The strongest flash on any of the fighter's meshes now.
  static float Flash(const Component& fighter) {
    std::vector<MeshView*> meshes;
    fighter.sceneObject()->FindComponentsDownward(meshes);
    float most = 0.0f;
    for (MeshView* mesh : meshes) most = std::max(most, mesh->flash.a);
    return most;
  }
  // Steps until the next blow lands; false when none does.
  bool NextBlow() {
    int blows = impact().blows();
    return StepUntil([&] { return impact().blows() > blows; }, 60 * 5);
  }
};

TEST(Impact, ABlowHoldsBothFightersAFewFramesAndFlashesTheOneStruck) {
  Fight fight;
  ASSERT_TRUE(fight.NextBlow());
  ImpactDirector& impact = fight.impact();
  ASSERT_NE(impact.lastBlow(), ImpactDirector::Blow::Final);
  EXPECT_GT(impact.holdLeft(), 0.0f);
  EXPECT_EQ(fight.heroAnimator().speed, 0.0f);
  EXPECT_EQ(fight.enemyAnimator().speed, 0.0f);
  bool heroStruck = fight.heroHealth().current() < fight.heroHealth().max();
  EXPECT_GT(Fight::Flash(heroStruck ? static_cast<Component&>(*fight.hero) : *fight.enemy), 0.5f);
  EXPECT_EQ(Fight::Flash(heroStruck ? static_cast<Component&>(*fight.enemy) : *fight.hero), 0.0f);
  auto* sparks = fight.engine.activeScene()->Find("Presentation/ImpactSparks")->Get<ParticleSystem>();
  EXPECT_EQ(sparks->playCount(), 1);

  // Held: neither pose moves on; then both go on at full speed, and the flash dies away.
  float heroAt = fight.heroAnimator().CurrentState(0).progress, enemyAt = fight.enemyAnimator().CurrentState(0).progress;
  int held = 0;
  while (impact.holdLeft() > 0.0f && held < 30) {
    fight.engine.Step();
    ++held;
    if (impact.blows() > 1) break;  // the other fighter's blow in the same moment
  }
  EXPECT_GE(held, 1);
  EXPECT_LE(held, 6) << "a few frames, not a pause";
  fight.engine.Step();
  EXPECT_EQ(fight.heroAnimator().speed, 1.0f);
  EXPECT_EQ(fight.heroAnimator().CurrentState(0).progress == heroAt && fight.enemyAnimator().CurrentState(0).progress == enemyAt,
            false);
  fight.engine.RunFrames(20);
  EXPECT_EQ(Fight::Flash(*fight.hero) + Fight::Flash(*fight.enemy), 0.0f);
}

// Super-attack blows hold longer and shake the camera, unless the player switched the shake off;
// the switch is on until turned off, and stored under its key.
TEST(Impact, SuperAttackBlowsHitHarderAndShakeOnlyWithTheSwitchOn) {
  for (bool shakeOn : {true, false}) {
    SCOPED_TRACE(shakeOn);
    Fight fight;
    EXPECT_TRUE(Client::Presentation::ScreenShake::IsOn());
    if (!shakeOn) Client::Presentation::ScreenShake::SetOn(false);
    EXPECT_EQ(Settings::ReadInt("camera.screen-shake", 1), shakeOn ? 1 : 0);
    fight.enemyHealth().Reset(100000, 100000);
    fight.hero->setSuperAttackType(SuperAttackType::Batman);
    fight.hero->BeginSuperAttack();
    ASSERT_TRUE(fight.StepUntil([&] { return fight.impact().lastBlow() == ImpactDirector::Blow::Super; }));
    EXPECT_GT(fight.impact().holdLeft(), 0.05f);
    EXPECT_EQ(fight.camera().shake() > 0.0f, shakeOn);
  }
}

// The last blow plays in slow motion; the loser is knocked back, away from the winner, while
// the camera pushes in on the winner. Both ways round.
TEST(KnockOut, TheLastBlowIsSlowTheLoserFliesBackAndTheCameraFindsTheWinner) {
  for (bool heroWins : {true, false}) {
    SCOPED_TRACE(heroWins);
    Fight fight;
    if (heroWins) {
      fight.heroHealth().Reset(100000, 100000);
      fight.enemyHealth().Reset(1, fight.enemyHealth().max());
    } else {
      fight.engine.scriptedInput()->SetAutoTap(0, {0, 0});
      fight.heroHealth().Reset(1, fight.heroHealth().max());
    }
    ASSERT_TRUE(fight.StepUntil([&] { return fight.impact().lastBlow() == ImpactDirector::Blow::Final; }));
    EXPECT_NEAR(fight.impact().slowMotionLeft(), 0.5f, 0.02f);
    EXPECT_LT(fight.impact().fighterSpeed(), 0.5f);
    EXPECT_GT(fight.impact().fighterSpeed(), 0.0f);

    ASSERT_TRUE(fight.StepUntil([&] { return fight.knockOut().decided(); }, 10));
    Fighter* winner = heroWins ? static_cast<Fighter*>(fight.hero) : fight.enemy;
    Fighter* loser = heroWins ? static_cast<Fighter*>(fight.enemy) : fight.hero;
    EXPECT_EQ(fight.knockOut().loser(), loser);
    float apart = glm::distance(winner->sceneObject()->position(), loser->sceneObject()->position());
    fight.engine.RunFrames(70);
    EXPECT_GT(glm::distance(winner->sceneObject()->position(), loser->sceneObject()->position()), apart + 0.6f);
    EXPECT_EQ(fight.impact().fighterSpeed(), 1.0f) << "the slow motion is over";
    fight.engine.RunFrames(30);
    EXPECT_GT(fight.camera().winnerWeight(), 0.99f);
  }
}

// The super attack as an event: the set's name and emblem sweep in and out, the arena dims and
// the camera moves in, then all goes back as it was.
TEST(SuperAttackEvent, TheBannerShowsTheSetsNameTheArenaDimsAndTheCameraMovesIn) {
  Fight fight;
  fight.enemyHealth().Reset(100000, 100000);
  fight.hero->setSuperAttackType(SuperAttackType::Tor);
  fight.engine.Step();
  auto* banner = fight.engine.activeScene()->Find("SuperAttackBannerCanvas/Banner")->Get<content::SuperAttackBanner>();
  auto* dimmer = fight.engine.activeScene()->Find("Presentation")->Get<content::ArenaDimmer>();
  glm::vec4 sky = fight.engine.activeScene()->backgroundColor;
  EXPECT_FALSE(banner->showing());
  EXPECT_FALSE(banner->_ribbon->sceneObject()->isOn());

  fight.hero->BeginSuperAttack();
  fight.engine.RunFrames(40);
  EXPECT_TRUE(banner->_ribbon->sceneObject()->isOn());
  EXPECT_EQ(banner->_name->text, content::Assets().HeroSet(SuperAttackType::Tor).displayName);
  EXPECT_EQ(dimmer->dimming(), 1.0f);
  EXPECT_LT(fight.engine.activeScene()->backgroundColor.b, sky.b);
  EXPECT_EQ(fight.camera().superAttackWeight(), 1.0f);

  fight.engine.RunFrames(60);
  EXPECT_FALSE(banner->showing()) << "swept out while the super attack goes on";
  EXPECT_TRUE(fight.hero->isSuperAttack());
  ASSERT_TRUE(fight.StepUntil([&] { return !fight.hero->isSuperAttack(); }));
  fight.engine.RunFrames(45);
  EXPECT_EQ(dimmer->dimming(), 0.0f);
  EXPECT_EQ(fight.engine.activeScene()->backgroundColor, sky);
  EXPECT_EQ(fight.camera().superAttackWeight(), 0.0f);
}

}  // namespace
