/*
 * Plays whole fights to check how the super attack gauge fills and what spends it. One fixture
 * clicks its way into a level, where the player taps the button; the other starts a battle whose
 * button fires by itself. Both then set the gauge to known numbers and give the enemy far more
 * health than a test uses up. A test strikes by calling the hero's attack event directly, steps a
 * frame, and reads the energy, the button view and the hero's state. The energy lives in shared
 * variables looked up through the registered player, so a fixture must exist before a gauge helper
 * is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "battle/super_attacks/super_attack_auto_activator.h"
#include "battle/super_attacks/super_attack_button_view.h"
#include "battle_fixture.h"
#include "content/level_scene.h"
#include "content/super_attack_buttons.h"
#include "scenario/level_fixture.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "model/sprite_names.h"
#include "platform/log.h"
#include "platform/render/art_kit.h"
#include "platform/render/particle_system.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;
using Client::Ui::SuperAttackButtonView;
using SharedObjectNs::BaseVariables::IntVariable;

namespace {

// The link is dereferenced at once, so a player must be registered by then. Looking the variable
// up on each call keeps pointers of an earlier fight from being reused.
IntVariable* Gauge(const char* name) {
  return SharedObject::Own(*Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>()).GetInternalLink<IntVariable>(name);
}
void SetGauge(int max, int step) {
  Gauge("super-attack-energy-max")->value = max;
  Gauge("super-attack-energy-step")->value = step;
}
int Energy() { return Gauge("super-attack-energy")->value; }
// With 1000 of 1000 points the enemy outlasts the strikes of a test, so the hero leaves Battle
// only for a super attack.
void ToughEnemy() {
  auto* enemy = Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>();
  SharedObject::Own(*enemy).GetInternalLink<Client::Health>()->Reset(1000, 1000);
}

// A level's fight under way, with the player's button on the fight screen.
struct ManualFight : test::LevelFixture {
  // The gauge is set once the hero has reached Battle, and the closing step gives the button a
  // frame with those numbers. The checks are EXPECT because the ASSERT macros return from the
  // function, which a constructor does not allow.
  explicit ManualFight(int max = 10, int step = 3) {
    hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
    EXPECT_TRUE(Click(content::LevelNames::kFightButton));
    EXPECT_TRUE(StepUntil([&] { return hero->state() == PlayerCharacter::State::Battle; }));
    SetGauge(max, step);
    ToughEnemy();
    engine.Step();
  }
  SuperAttackButtonView* button() const { return Vantel::SceneLinkRegistrator::GetLink<SuperAttackButtonView>(); }
  // One ordinary strike of the hero, then the frame that shows it.
  void Strike() {
    hero->OnAnimAttack();
    engine.Step();
  }
  void TapButton() { EXPECT_TRUE(Click(content::kSuperAttackButton)); }

  PlayerCharacter* hero = nullptr;
};

// The quick fight, whose button fires by itself.
struct AutomaticFight : test::BattleFixture {
  AutomaticFight() {
    StartBattle();
    SetGauge(10, 3);
    enemyHealth().Reset(1000, 1000);
    engine.Step();
  }
  // The self-firing button is registered under a name. The unnamed link belongs to the player's
  // button and is null in this fight, which the test below checks.
  SuperAttackButtonView* button() const {
    return Vantel::SceneLinkRegistrator::GetNamedLink<SuperAttackButtonView>(SuperAttackAutoActivator::kButtonLink);
  }
  // Child 1 of the button carries the effect played on firing; child 0 is the part shown while it
  // waits.
  ParticleSystem* burst() const { return button()->sceneObject()->child(1)->FindComponentDownward<ParticleSystem>(true); }
  void Strike() {
    hero->OnAnimAttack();
    engine.Step();
  }
};

TEST(SuperAttackButtonTest, FillsStrikeByStrikeAndTakesAClickOnlyWhenFullInBattle) {
  ManualFight fight;
  SuperAttackButtonView* button = fight.button();
  ASSERT_TRUE(button->sceneObject()->activeInTree()) << "shown on the fight screen";
  EXPECT_FALSE(Vantel::SceneLinkRegistrator::GetNamedLink<SuperAttackButtonView>(SuperAttackAutoActivator::kButtonLink)
                   ->sceneObject()
                   ->isOn())
      << "a level fires by the player's hand only";

  struct Step {
    int energy;
    bool lines;
  };
  // With a step of 3 and a maximum of 10 the energy goes 3, 6, 9, and the fourth strike would make
  // 12 but is held at 10. Only that last value switches the lines on.
  for (Step expected : {Step{3, false}, Step{6, false}, Step{9, false}, Step{10, true}}) {
    fight.Strike();
    EXPECT_EQ(Energy(), expected.energy);
    EXPECT_FLOAT_EQ(button->_filledImage->fillAmount(), expected.energy / 10.0f);
    EXPECT_EQ(button->_linesObject->isOn(), expected.lines) << expected.energy;
    // The refused tap must cost nothing either: had it emptied the gauge, the next strike would
    // give 3 and not the expected 10.
    if (expected.energy == 9) {
      fight.TapButton();
      EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::Battle) << "9 of 10 is not enough";
    }
  }

  fight.TapButton();
  ASSERT_EQ(fight.hero->state(), PlayerCharacter::State::SuperAttack);
  const SuperAttacks::SuperAttack* running = fight.hero->superAttack();
  EXPECT_EQ(Energy(), 0);

  // Refilled by hand so that energy cannot be the reason for the refusal: only the running super
  // attack can block this tap. Comparing pointers shows that the same attack is still going.
  Gauge("super-attack-energy")->value = 10;
  fight.TapButton();
  EXPECT_EQ(fight.hero->superAttack(), running) << "a click during a super attack starts nothing";
}

TEST(SuperAttackButtonTest, TheIconFollowsTheChosenSetOnTheNextFrame) {
  ManualFight fight;
  const Client::Players::DressedParts& worn = fight.playerModel().dressedParts();
  std::set<SuperAttackType> seen;
  for (int i = 0; i < worn.GetCount(); ++i) {
    const Client::CharacterPartConfig* config = worn.Get(i) ? worn.Get(i)->GetPartConfig() : nullptr;
    // Parts of one set share a type, so the insert lets each type through once. Slots that are
    // empty or have no config are passed over.
    if (!config || !seen.insert(config->superAttackType()).second) continue;
    fight.hero->setSuperAttackType(config->superAttackType());
    fight.engine.Step();
    ASSERT_NE(fight.button()->_iconImage->sprite, nullptr);
    EXPECT_EQ(fight.button()->_iconImage->sprite->name, Client::Sprites::EmblemName(config->heroSprite()));
  }
  EXPECT_GE(seen.size(), 2u) << "the default hero wears two sets at least";
}

TEST(SuperAttackAutoActivatorTest, FiresOncePerFullGauge) {
  AutomaticFight fight;
  SuperAttackButtonView* button = fight.button();
  SceneObject* waiting = button->sceneObject()->child(0);
  ASSERT_TRUE(button->sceneObject()->activeInTree());
  EXPECT_EQ(Vantel::SceneLinkRegistrator::GetLink<SuperAttackButtonView>(), nullptr) << "no button for the player";

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // Three strikes bring 9 of 10, one short; the fourth fills the gauge and the frame inside
    // Strike must already fire.
    for (int i = 0; i < 3; ++i) fight.Strike();
    EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::Battle) << "9 of 10";
    EXPECT_TRUE(waiting->isOn());
    fight.Strike();
    EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::SuperAttack) << "fired at the first frame full";
    EXPECT_FALSE(waiting->isOn());
    EXPECT_EQ(fight.burst()->playCount(), round);

    // Full again while the super attack runs: it waits for that one to end first.
    Gauge("super-attack-energy")->value = 10;
    ASSERT_TRUE(fight.StepUntil([&] { return !fight.hero->isSuperAttack(); }, 600));
    // Emptied before another frame runs, so the refill above cannot fire now that the hero is
    // free. It also starts the next round from 0, which its count of three strikes relies on.
    Gauge("super-attack-energy")->value = 0;
    fight.engine.Step();
    EXPECT_TRUE(waiting->isOn());
    EXPECT_EQ(fight.burst()->playCount(), round);
  }
}

TEST(SuperAttackGaugeTest, AMaximumBelowOneCountsAsOneWithOneWarning) {
  // Declared before the fight, so warnings logged while the fixture is being built are captured
  // too.
  LogCapture log;
  ManualFight fight(0, 3);
  fight.Strike();
  // Five more frames with the same bad maximum show that the warning is not repeated frame by
  // frame.
  fight.engine.RunFrames(5);
  EXPECT_EQ(Energy(), 1);
  // The maximum of 0 is taken as 1, so a strike of 3 is held at 1 and the fill is 1 / 1. Dividing
  // by the raw 0 would give infinity or NaN.
  float fill = fight.button()->_filledImage->fillAmount();
  EXPECT_FALSE(std::isnan(fill));
  EXPECT_FLOAT_EQ(fill, 1.0f);
  int warnings = 0;
  for (const LogLine& line : log.lines())
    if (line.text.find("SuperAttackGauge.Max(BelowOne, Max=0") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  fight.TapButton();
  EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::SuperAttack);
}

}  // namespace
