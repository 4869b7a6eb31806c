#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "battle/super_attacks/super_attack_auto_activator.h"
#include "battle/super_attacks/super_attack_button_view.h"
#include "battle_fixture.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/log.h"
#include "platform/render/art_kit.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_screen.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;
using Client::Ui::SuperAttackButtonView;
using SharedObjectNs::BaseVariables::IntVariable;

namespace {

// A fight with a gauge of `max` filled `step` a strike, fired by the player's button or by
// the automatic activator.
struct GaugeFight : test::BattleFixture {
  GaugeFight(bool manual, int max = 10, int step = 3) {
    hero->_superAttackButtonBehaviourEnabled = manual;
    hero->_superAttackAutoActivatorEnabled = !manual;
    hero->setEnabled(false);
    hero->setEnabled(true);
    Gauge("super-attack-energy-max")->value = max;
    Gauge("super-attack-energy-step")->value = step;
    StartBattle();
    enemyHealth().Reset(1000, 1000);
    engine.Step();
  }

  IntVariable* Gauge(const char* name) const { return SharedObject::Own(*hero).GetInternalLink<IntVariable>(name); }
  int energy() const { return Gauge("super-attack-energy")->value; }
  SuperAttackButtonView* manual() const { return Vantel::SceneLinkRegistrator::GetLink<SuperAttackButtonView>(); }
  SuperAttackButtonView* automatic() const {
    return Vantel::SceneLinkRegistrator::GetNamedLink<SuperAttackButtonView>(SuperAttackAutoActivator::kButtonLink);
  }
  ParticleSystem* burst() const {
    return automatic()->sceneObject()->child(1)->FindComponentDownward<ParticleSystem>(true);
  }
  // One ordinary strike of the hero, then the frame that shows it.
  void Strike() {
    hero->OnAnimAttack();
    engine.Step();
  }
  // A player's tap on the middle of the button, where it is on the screen.
  void TapButton() {
    auto corners = manual()->sceneObject()->GetComponent<ui::RectTransform>()->GetInterfaceCorners();
    glm::vec2 middle = (corners[0] + corners[2]) * 0.5f;
    engine.scriptedInput()->TapAt(nextFrame(), ui::WindowPointFromInterface(middle));
    engine.RunFrames(3);
  }
};

TEST(SuperAttackButtonTest, FillsStrikeByStrikeAndTakesAClickOnlyWhenFullInBattle) {
  GaugeFight fight(true);
  SuperAttackButtonView* button = fight.manual();
  ASSERT_TRUE(button->sceneObject()->activeInTree()) << "shown from the hero's enabling on";
  EXPECT_FALSE(fight.automatic()->sceneObject()->activeSelf());

  struct Step {
    int energy;
    bool lines;
  };
  for (Step expected : {Step{3, false}, Step{6, false}, Step{9, false}, Step{10, true}}) {
    fight.Strike();
    EXPECT_EQ(fight.energy(), expected.energy);
    EXPECT_FLOAT_EQ(button->_filledImage->fillAmount(), expected.energy / 10.0f);
    EXPECT_EQ(button->_linesObject->activeSelf(), expected.lines) << expected.energy;
    if (expected.energy == 9) {
      fight.TapButton();
      EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::Battle) << "9 of 10 is not enough";
    }
  }

  fight.TapButton();
  ASSERT_EQ(fight.hero->state(), PlayerCharacter::State::SuperAttack);
  const SuperAttacks::SuperAttack* running = fight.hero->superAttack();
  EXPECT_EQ(fight.energy(), 0);

  fight.Gauge("super-attack-energy")->value = 10;
  fight.TapButton();
  EXPECT_EQ(fight.hero->superAttack(), running) << "a click during a super attack starts nothing";
}

TEST(SuperAttackButtonTest, TheIconFollowsTheChosenSetOnTheNextFrame) {
  GaugeFight fight(true);
  const Client::Players::DressedParts& worn = fight.playerModel().dressedParts();
  std::set<SuperAttackType> seen;
  for (int i = 0; i < worn.GetCount(); ++i) {
    const Client::CharacterPartConfig* config = worn.Get(i) ? worn.Get(i)->GetPartConfig() : nullptr;
    if (!config || !seen.insert(config->superAttackType()).second) continue;
    fight.hero->setSuperAttackType(config->superAttackType());
    fight.engine.Step();
    ASSERT_NE(fight.manual()->_iconImage->sprite, nullptr);
    EXPECT_EQ(fight.manual()->_iconImage->sprite->name, ArtKit::EmblemName(config->heroSprite()));
  }
  EXPECT_GE(seen.size(), 2u) << "the default hero wears two sets at least";
}

TEST(SuperAttackAutoActivatorTest, FiresOncePerFullGauge) {
  GaugeFight fight(false);
  SuperAttackButtonView* button = fight.automatic();
  SceneObject* waiting = button->sceneObject()->child(0);
  ASSERT_TRUE(button->sceneObject()->activeInTree());
  EXPECT_FALSE(fight.manual()->sceneObject()->activeSelf());

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 3; ++i) fight.Strike();
    EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::Battle) << "9 of 10";
    EXPECT_TRUE(waiting->activeSelf());
    fight.Strike();
    EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::SuperAttack) << "fired at the first frame full";
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_EQ(fight.burst()->playCount(), round);

    // Full again while the super attack runs: it waits for that one to end first.
    fight.Gauge("super-attack-energy")->value = 10;
    ASSERT_TRUE(fight.StepUntil([&] { return !fight.hero->isSuperAttack(); }, 600));
    fight.Gauge("super-attack-energy")->value = 0;
    fight.engine.Step();
    EXPECT_TRUE(waiting->activeSelf());
    EXPECT_EQ(fight.burst()->playCount(), round);
  }
}

TEST(SuperAttackGaugeTest, AMaximumBelowOneCountsAsOneWithOneWarning) {
  LogCapture log;
  GaugeFight fight(true, 0, 3);
  fight.Strike();
  fight.engine.RunFrames(5);
  EXPECT_EQ(fight.energy(), 1);
  float fill = fight.manual()->_filledImage->fillAmount();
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
