/*
 * Exercises the two fighters inside a battle fixture that steps the engine frame by frame, with
 * scripted taps and keys as input. Tests either call the fighters directly or step the engine,
 * then read health, named variables on the fighter's SharedObject, floating labels, particle
 * counts and the log. Setting health to zero does not change a fighter's state by itself: the hero
 * turns to Die on the next engine step, so the order of Reset and Step matters throughout. The
 * last two tests cover fighters whose creation failed for want of a link.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighters/anim_event_router.h"
#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/overlays/health_bar_instance_canvas.h"
#include "battle/overlays/world_tween_label.h"
#include "battle/super_attacks/super_attack_list.h"
#include "battle_fixture.h"
#include "framework/base_variables.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_bar.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;
using Client::Ui::WorldTweenLabel;
using SharedObjectNs::BaseVariables::BoolVariable;
using SharedObjectNs::BaseVariables::IntVariable;

namespace {

// Length of one engine step in seconds, so 60 steps make one second of game time.
constexpr float kStep = 1.0f / 60.0f;

// Looks the variable up by type and name on the fighter's own SharedObject. The result points at
// the live variable: tests read it again after later steps, and may write through it.
template <class T>
T* Variable(Component& fighter, const char* name) {
  return SharedObject::Own(fighter).GetInternalLink<T>(name);
}

// A super attack that records what it saw and finishes when told.
struct Probe {
  // Set by Enter to the copy that was entered. The hero drops that copy once it completes, so use
  // this pointer only before then.
  SuperAttacks::SuperAttack* running = nullptr;
  // Minus one means Enter has not run, which keeps it apart from the zero the test expects.
  int energyAtEnter = -1;
  int strikes = 0;
  int copies = 0;
};

// All copies share one Probe, so the test can read what a copy recorded while holding only the
// probe.
class ProbeAttack : public SuperAttacks::SuperAttack {
 public:
  explicit ProbeAttack(std::shared_ptr<Probe> probe) : _probe(std::move(probe)) {}
  // The copy constructor copies the shared pointer, not the Probe, so the count lands in the same
  // record whichever object is cloned.
  std::unique_ptr<SuperAttack> Clone() const override {
    ++_probe->copies;
    return std::make_unique<ProbeAttack>(*this);
  }
  // Must run before Enter, which reads through _energy without a check.
  void Awake2(IInjector& injector) override { _energy = injector.GetInternalLink<IntVariable>("super-attack-energy"); }
  void Enter() override {
    _probe->running = this;
    _probe->energyAtEnter = _energy->value;
  }
  void OnAnimAttack() override { ++_probe->strikes; }
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::Hulk; }

 private:
  std::shared_ptr<Probe> _probe;
  IntVariable* _energy = nullptr;
};

}  // namespace

TEST(PlayerCharacterTest, ATapPermitsAttacksForOneSecondAndTwoTapsInAFrameBoostOnce) {
  test::BattleFixture battle;
  battle.StartBattle();
  auto* canAttack = Variable<BoolVariable>(*battle.hero, "ai-can-attack");
  // Frames without input show that the flag stays false until a tap comes.
  battle.engine.RunFrames(5);
  EXPECT_FALSE(canAttack->value);

  // Both taps are booked for the same upcoming frame, so the single Step below delivers them
  // together.
  int64_t tap = battle.nextFrame();
  battle.engine.scriptedInput()->TapAt(tap, {10, 10});
  battle.engine.scriptedInput()->TapAt(tap, {20, 20});
  battle.engine.Step();
  EXPECT_TRUE(canAttack->value);
  // One boost of 0.3 from the resting 1, less this frame's fall.
  EXPECT_NEAR(battle.hero->battleLastClick(), 1.0f - kStep, 1e-5f);

  // Starts at one because the step that delivered the taps already counted. The limit of 200 ends
  // the loop if the flag never falls.
  int allowed = 1;
  while (canAttack->value && allowed < 200) {
    battle.engine.Step();
    if (canAttack->value) ++allowed;
  }
  // True on every step within the following second of delta time, then false.
  EXPECT_NEAR(allowed, 60, 1);
  EXPECT_LE(battle.hero->battleLastClick(), 0.0f);
}

TEST(PlayerCharacterTest, TakeDamageShowsWhatWasTakenAndNothingForNoDamage) {
  struct Case {
    int health, amount, after;
    std::vector<std::string> labels;
  };
  // The label shows the health lost, not the blow: 50 damage against 30 health leaves 0 and shows
  // -30. Zero and negative amounts change nothing and show nothing.
  for (const Case& c : std::vector<Case>{{80, 0, 80, {}}, {80, -5, 80, {}}, {30, 50, 0, {"-30"}}, {80, 12, 68, {"-12"}}}) {
    test::BattleFixture battle;
    battle.heroHealth().Reset(c.health, 80);
    battle.hero->TakeDamage(c.amount);
    EXPECT_EQ(battle.heroHealth().current(), c.after) << c.amount;
    EXPECT_EQ(battle.LabelTexts(), c.labels) << c.amount;
    for (auto* label : battle.Labels()) {
      glm::vec3 offset = label->sceneObject()->position() - battle.hero->sceneObject()->position();
      EXPECT_NEAR(offset.y, WorldTweenLabel::kStartHeight, WorldTweenLabel::kJitter);
      EXPECT_LE(glm::length(glm::vec2(offset.x, offset.z)), WorldTweenLabel::kJitter * 1.5f) << "the first in the middle";
    }
  }
}

// "" when no two of the numbers showing overprint each other, else which do.
std::string Overprints(const std::vector<WorldTweenLabel*>& labels) {
  std::string out;
  for (size_t a = 0; a < labels.size(); ++a)
    for (size_t b = a + 1; b < labels.size(); ++b) {
      // Per axis: the distance between centres less half of both sizes. Centres 0.3 apart with
      // widths of 0.4 each give 0.3 - 0.4 = -0.1, an overlap on that axis.
      glm::vec2 gap = glm::abs(labels[a]->placeOnFighter() - labels[b]->placeOnFighter()) -
                      (labels[a]->boxSize() + labels[b]->boxSize()) * 0.5f;
      // Boxes overlap only when both axes are negative; edges that just touch give zero and count
      // as clear.
      if (gap.x < 0.0f && gap.y < 0.0f) out += labels[a]->_label->text + " over " + labels[b]->_label->text + "; ";
    }
  return out;
}

// A quick run of hits: each number starts in another lane, and none rises into the bar.
TEST(PlayerCharacterTest, DamageNumbersTakeTurnsInLanesAndStayBelowTheHealthBar) {
  test::BattleFixture battle;
  // No frame runs between the hits, so no number has had time to rise away from the others and
  // only their starting places can keep them apart.
  for (int hit = 0; hit < 3; ++hit) battle.hero->TakeDamage(5);
  std::vector<WorldTweenLabel*> labels = battle.Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(Overprints(labels), "");

  platform::SceneObject* bar = battle.hero->sceneObject()->FindChild("HealthBar");
  ASSERT_NE(bar, nullptr);
  // Lower edge of the bar, measured from the hero's root like the label tops below, so the two can
  // be compared directly.
  float barBottom = bar->Get<Client::HealthBar_InstanceCanvas>()->_offsetY -
                    bar->Get<platform::WorldBar>()->size.y * 0.5f;
  float highestTop = 0.0f;
  // The labels are fetched anew after each step, as one may have gone since the last. 85 steps are
  // about 1.4 seconds.
  for (int frame = 0; frame < 85; ++frame) {
    battle.engine.Step();
    for (WorldTweenLabel* label : battle.Labels()) {
      platform::SceneObject* object = label->sceneObject();
      // Label centre above the hero's root plus half the text height, scaled by the object's
      // present size.
      float top = object->position().y - battle.hero->sceneObject()->position().y +
                  label->_label->fontSize * object->localScale().y * 0.5f;
      highestTop = std::max(highestTop, top);
    }
  }
  // Also guards the next check: with no labels seen, highestTop would stay 0 and pass below the
  // bar for nothing.
  EXPECT_GT(highestTop, WorldTweenLabel::kStartHeight) << "the numbers rise";
  EXPECT_LT(highestTop, barBottom);
}

// A super attack's flurry: eight hits a fifth of a second apart while the enemy is knocked
// back. Every hit keeps its own number, none overprints another at any frame, the quick
// repeats are smaller, and each stays over the enemy, not the hero.
TEST(PlayerCharacterTest, AFlurryOfNumbersNeverOverprintsAndFollowsTheFighterHit) {
  test::BattleFixture battle;
  // The eight hits add up to 30 + 31 + ... + 37 = 268, so 1000 health keeps the enemy alive and no
  // label is cut short by the health left.
  battle.enemyHealth().Reset(1000, 1000);
  SceneObject* enemy = battle.enemy->sceneObject();
  SceneObject* hero = battle.hero->sceneObject();
  glm::vec3 away = enemy->position() - hero->position();
  // Flattened before normalizing, so the knock-back runs along the floor.
  away.y = 0.0f;
  away = glm::normalize(away);
  int hits = 0, shownMost = 0;
  std::vector<std::string> texts;
  for (int frame = 0; frame < 200; ++frame) {
    // Hits fall on frames 0, 12, 24 up to 84; twelve steps of 1/60 are 0.2 seconds.
    if (frame % 12 == 0 && hits < 8) {
      // Each hit deals a different amount, so the label text tells which hit it belongs to.
      battle.enemy->TakeDamage(30 + hits);
      ++hits;
    }
    // 0.02 a frame for 100 frames moves the enemy 2 units in all, and it is still moving when the
    // last hit lands on frame 84.
    if (frame < 100) enemy->setPosition(enemy->position() + away * 0.02f);
    battle.engine.Step();
    std::vector<WorldTweenLabel*> labels = battle.Labels();
    shownMost = std::max(shownMost, static_cast<int>(labels.size()));
    ASSERT_EQ(Overprints(labels), "") << "frame " << frame;
    for (WorldTweenLabel* label : labels) {
      glm::vec3 at = label->sceneObject()->position();
      // Height is dropped on all three points, so the rise of a number does not count as distance
      // from its fighter.
      at.y = 0.0f;
      glm::vec3 enemyAt = enemy->position(), heroAt = hero->position();
      enemyAt.y = heroAt.y = 0.0f;
      ASSERT_LT(glm::distance(at, enemyAt), glm::distance(at, heroAt)) << label->_label->text << " frame " << frame;
      ASSERT_LT(glm::distance(at, enemyAt), WorldTweenLabel::kLaneWidth + 2.0f * WorldTweenLabel::kJitter);
      // A label is seen on many frames, so its text is stored only the first time; the final size
      // is then the number of different hits shown.
      if (std::find(texts.begin(), texts.end(), label->_label->text) == texts.end()) texts.push_back(label->_label->text);
      // Only the first hit, 30, has no recent hit before it and keeps full size.
      bool first = label->_label->text == "-30";
      EXPECT_FLOAT_EQ(label->sizeScale(), first ? 1.0f : WorldTweenLabel::kRepeatScale) << label->_label->text;
    }
  }
  EXPECT_EQ(texts.size(), 8u) << "one number per hit";
  EXPECT_GE(shownMost, 6) << "most of the flurry shows at once";
}

TEST(PlayerCharacterTest, BattleStartsOnlyFromIdleWithHealthFromTheWornParts) {
  test::BattleFixture battle;
  int worn = battle.playerModel().dressedParts().GetHealthAmount();
  // Starts from 5 of 5 so that the change to the worn parts' amount can be seen.
  battle.heroHealth().Reset(5, 5);
  battle.hero->BeginFightingIdle();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Idle);
  EXPECT_EQ(Variable<SharedObjectNs::BaseVariables::StringVariable>(*battle.hero, "idle-anim")->value, "FightingIdle");

  battle.hero->BeginBattle();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Battle);
  EXPECT_EQ(battle.heroHealth().current(), worn);
  EXPECT_EQ(battle.heroHealth().max(), worn);
  battle.heroHealth().Take(100);
  battle.hero->BeginBattle();
  EXPECT_EQ(battle.heroHealth().current(), worn - 100) << "a second start does not heal";

  battle.heroHealth().Reset(0, worn);
  // Zero health becomes the Die state only in this step.
  battle.engine.Step();
  ASSERT_EQ(battle.hero->state(), PlayerCharacter::State::Die);
  battle.hero->BeginBattle();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Die);
  EXPECT_EQ(battle.heroHealth().current(), 0);
}

TEST(PlayerCharacterTest, StrikesDealTheWornDamageOnlyInBattle) {
  test::BattleFixture battle;
  int damage = battle.playerModel().dressedParts().GetDamageAmount();
  auto* energy = Variable<IntVariable>(*battle.hero, "super-attack-energy");
  auto* blue = battle.engine.activeScene()->Find("Effects")->FindChild(Client::Fx::kBlueHit)->Get<ParticleSystem>();
  int full = battle.enemyHealth().current();

  // Idle: an attack clip still blending out strikes nothing.
  battle.hero->OnAnimAttack();
  EXPECT_EQ(battle.enemyHealth().current(), full);
  EXPECT_EQ(energy->value, 0);

  battle.StartBattle();
  battle.hero->OnAnimAttack();
  EXPECT_EQ(battle.enemyHealth().current(), full - damage);
  EXPECT_EQ(energy->value, 1);
  EXPECT_EQ(blue->playCount(), 1);
  // A point 1.3 up and 0.3 along the enemy's local z, converted to world space so it follows the
  // enemy's position and turn.
  glm::vec3 hitPoint = battle.enemy->sceneObject()->LocalToWorldPoint({0, 1.3f, 0.3f});
  EXPECT_LT(glm::distance(blue->sceneObject()->position(), hitPoint), 1e-5f);
  EXPECT_EQ(battle.LabelTexts(), std::vector<std::string>{"-" + std::to_string(damage)});

  // Dead: nothing more.
  battle.heroHealth().Reset(0, 10);
  battle.engine.Step();
  ASSERT_EQ(battle.hero->state(), PlayerCharacter::State::Die);
  battle.hero->OnAnimAttack();
  EXPECT_EQ(battle.enemyHealth().current(), full - damage);
  EXPECT_EQ(energy->value, 1);
}

TEST(PlayerCharacterTest, WhenBothFallInOneFrameTheHerosDeathWins) {
  test::BattleFixture battle;
  battle.StartBattle();
  // Both healths are emptied between two steps, so the next step finds both fighters beaten at
  // once.
  battle.engine.Step();
  battle.heroHealth().Reset(0, 10);
  battle.enemyHealth().Reset(0, 10);
  battle.engine.Step();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Die);
  EXPECT_FALSE(battle.hero->isBattle());
}

TEST(PlayerCharacterTest, ASuperAttackRunsOnAFreshCopyFromZeroEnergyAndHandsBackToTheBattle) {
  test::BattleFixture battle;
  auto probe = std::make_shared<Probe>();
  // First in the list, so it is the one found for its type.
  auto& list = SharedObject::Own(*battle.hero).GetInternalLink<SuperAttacks::SuperAttackList>()->_list;
  list.insert(list.begin(), std::make_shared<ProbeAttack>(probe));
  battle.hero->setSuperAttackType(SuperAttackType::Hulk);
  battle.StartBattle();
  // Any value but zero would do: it lets the check below tell spent energy from energy that was
  // never there.
  Variable<IntVariable>(*battle.hero, "super-attack-energy")->value = 7;

  battle.hero->BeginSuperAttack();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::SuperAttack);
  EXPECT_EQ(probe->copies, 1);
  EXPECT_EQ(probe->energyAtEnter, 0) << "the energy is spent before the super attack starts";
  EXPECT_TRUE(battle.hero->isBattle());
  EXPECT_TRUE(battle.hero->isSuperAttack());

  // Strikes go to the super attack, not to the enemy.
  int enemyHealth = battle.enemyHealth().current();
  battle.hero->OnAnimAttack();
  EXPECT_EQ(probe->strikes, 1);
  EXPECT_EQ(battle.enemyHealth().current(), enemyHealth);

  battle.hero->BeginSuperAttack();
  EXPECT_EQ(probe->copies, 1) << "only from the battle";
  // Compared before completion, because afterwards the hero holds no super attack.
  ASSERT_EQ(battle.hero->superAttack(), probe->running) << "the hero runs the copy";
  probe->running->setIsComplete(true);
  // Setting the flag alone changes nothing yet; the hero goes back to the battle in this step.
  battle.engine.Step();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Battle);
  EXPECT_EQ(battle.hero->superAttack(), nullptr);
}

TEST(PlayerCharacterTest, ASuperAttackWithoutAnAssetWarnsAndGoesBackToTheBattle) {
  test::BattleFixture battle;
  // With the list empty no type can be found, whichever one the hero has.
  SharedObject::Own(*battle.hero).GetInternalLink<SuperAttacks::SuperAttackList>()->_list.clear();
  battle.StartBattle();
  LogCapture log;
  battle.engine.scriptedInput()->KeyTapAt(battle.nextFrame(), Key::Space);
  battle.engine.Step();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::SuperAttack);
  EXPECT_TRUE(log.Contains("PlayerCharacter.SetState(NotFoundSuperAttack, Type=Batman)"));
  // The hero spends one frame in SuperAttack with nothing to run, and leaves it here.
  battle.engine.Step();
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Battle);
}

TEST(PlayerCharacterTest, RootMotionOfTheModelMovesAndTurnsTheHero) {
  test::BattleFixture battle;
  SceneObject* root = battle.hero->sceneObject();
  glm::vec3 start = root->position();
  glm::quat turn = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
  // The turn is multiplied on the right, so it applies in the hero's own axes.
  glm::quat expected = root->rotation() * turn;
  // The downward part of -1 would sink the hero, which makes the floor limit visible.
  battle.hero->GetCharacterView()->sceneObject()->Get<AnimEventRouter>()->OnRootMotion({0.1f, -1.0f, 0}, turn);
  EXPECT_NEAR(root->position().x, start.x + 0.1f, 1e-5f);
  EXPECT_NEAR(root->position().y, 0.0f, 1e-5f) << "never below the floor";
  // For unit quaternions a dot product of 1 means the same rotation.
  EXPECT_NEAR(glm::dot(root->rotation(), expected), 1.0f, 1e-5f);
}

TEST(EnemyCharacterTest, StrikesInEveryStateButADeadHeroLosesNothing) {
  test::BattleFixture battle;
  int damage = battle.enemy->damage();
  int full = battle.heroHealth().current();
  battle.enemy->OnAnimAttack();
  EXPECT_EQ(battle.heroHealth().current(), full - damage) << "a blow still blending out after the battle lands";

  // No step follows, so the hero is dead by health alone when the next blow comes.
  battle.heroHealth().Reset(0, full);
  // The first blow may still show its label and has played the effect, so both counts are compared
  // with a baseline.
  int labels = static_cast<int>(battle.Labels().size());
  auto* blue = battle.engine.activeScene()->Find("Effects")->FindChild(Client::Fx::kBlueHit)->Get<ParticleSystem>();
  int plays = blue->playCount();
  battle.enemy->OnAnimAttack();
  EXPECT_EQ(battle.heroHealth().current(), 0);
  EXPECT_EQ(static_cast<int>(battle.Labels().size()), labels);
  EXPECT_EQ(blue->playCount(), plays + 1) << "the hit effect plays anyway";
}

TEST(EnemyCharacterTest, CaptureAndRelease) {
  struct Case {
    bool healthLeft;
    bool needDieAnim;
    EnemyCharacter::State after;
    const char* blendingTo;  // "" for no new cross-fade
  };
  // With health left the enemy returns to Battle and blends to Walk. Without it the enemy dies,
  // and needDieAnim decides whether End starts the Die clip or leaves the pose alone.
  for (const Case& c : std::vector<Case>{{true, false, EnemyCharacter::State::Battle, "Walk"},
                                         {false, false, EnemyCharacter::State::Die, ""},
                                         {false, true, EnemyCharacter::State::Die, "Die"}}) {
    test::BattleFixture battle;
    battle.StartBattle();
    battle.engine.RunFrames(30);
    Animator* animator = battle.enemy->animator();
    battle.enemy->Begin();
    EXPECT_EQ(battle.enemy->state(), EnemyCharacter::State::Captured);
    EXPECT_TRUE(battle.enemy->isBattle()) << "bars and nickname stay up while captured";
    glm::vec3 at = battle.enemy->sceneObject()->position();
    battle.engine.RunFrames(30);
    EXPECT_EQ(battle.enemy->sceneObject()->position(), at) << "its own logic pauses";

    // The super attack leaves the enemy in a pose of its own.
    animator->Play("FightingIdle");
    battle.engine.Step();
    // Emptied after the step and right before End, so End itself has to notice the zero health.
    if (!c.healthLeft) battle.enemyHealth().Reset(0, 100);
    battle.enemy->End(c.needDieAnim);
    EXPECT_EQ(battle.enemy->state(), c.after);
    std::string next(animator->NextState(0).name);
    EXPECT_EQ(next, c.blendingTo);

    // Asks for the death clip even in the case that returned to Battle: once released, the
    // argument no longer matters.
    battle.enemy->End(true);
    EXPECT_EQ(battle.enemy->state(), c.after) << "a second release does nothing";
  }
}

TEST(FighterWiringTest, AFighterOnABareInjectorReportsTheMissingLinkAndTheGameGoesOn) {
  tools::EngineHost engine(test::MemoryEngine());
  LogCapture log;
  {
    // SharedObject goes on before the fighter, which looks its links up there. Nothing has
    // registered a Health, so each OnCreate fails on that link.
    BuildScope build;
    SceneObject* hero = CreateObject("hero");
    hero->Attach<SharedObject>();
    hero->Attach<PlayerCharacter>();
    SceneObject* enemy = CreateObject("enemy");
    enemy->Attach<SharedObject>();
    enemy->Attach<EnemyCharacter>();
  }
  // Running on for some frames shows that a failed fighter does not stop the engine.
  engine.RunFrames(5);
  EXPECT_TRUE(log.Contains("PlayerCharacter.OnCreate failed: SharedObject.GetInternalLink(NotFoundLink, Type=Health"));
  EXPECT_TRUE(log.Contains("EnemyCharacter.OnCreate failed: SharedObject.GetInternalLink(NotFoundLink, Type=Health"));
}

// The hero fights an enemy whose creation failed: the failed fighter is invisible to look-ups
// and messages, so the hero neither strikes nor reads what it never found.
TEST(FighterWiringTest, AFailedEnemyIsInvisibleToTheHeroWhoFightsOn) {
  test::BattleFixture battle;
  LogCapture log;
  SceneObject* bare = CreateObject("bare enemy");
  {
    BuildScope build;
    bare->Attach<SharedObject>();
    bare->Attach<EnemyCharacter>();
  }
  ASSERT_TRUE(log.Contains("EnemyCharacter.OnCreate failed"));
  // Stands where the fixture's enemy stands, so the hero is as near to his new target as to the
  // old one.
  bare->setPosition(battle.enemy->sceneObject()->position());
  battle.hero->_body._target = bare;

  EXPECT_EQ(bare->Get<EnemyCharacter>(), nullptr);
  EXPECT_EQ(bare->Get<ILife>(), nullptr);
  EXPECT_TRUE(bare->GetAll<IDamageHandler>().empty());
  std::vector<ILife*> lives;
  bare->FindComponentsDownward(lives);
  EXPECT_TRUE(lives.empty());
  // False means that no component took the message.
  EXPECT_FALSE(bare->Notify("OnAnimAttack"));
  EXPECT_NE(bare->Get<SharedObject>(), nullptr) << "its sound neighbours stay visible";

  battle.hero->BeginFightingIdle();
  // The hero is started by hand instead of through StartBattle.
  battle.hero->BeginBattle();
  battle.engine.scriptedInput()->SetAutoTap(4.0f, {10, 10});
  // Ten seconds at four taps a second give the hero many chances to strike at a target that has no
  // life.
  battle.engine.RunFrames(600);
  EXPECT_EQ(battle.hero->state(), PlayerCharacter::State::Battle) << "no life to beat: the fight goes on";
  EXPECT_EQ(battle.heroHealth().current(), battle.heroHealth().max());
}
