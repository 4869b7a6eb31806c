/*
 * Runs the super attack of every hero in a table and checks the damage, the hold on the enemy, the
 * release and the clean-up. The fixture starts a battle with the chosen type, then steps the
 * engine frame by frame and calls a lambda after each step. Those lambdas do the observing: they
 * count frames, hits and spawned objects while the attack is still running. Expectations on the
 * end state follow once the hero has left the attack, and some tests step on to see effects expire
 * or the enemy come to rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/fighters/anim_event_router.h"
#include "battle/fighters/fighter_names.h"
#include "battle/super_attacks/captain_america_sa.h"
#include "battle/super_attacks/super_attack_list.h"
#include "battle/super_attacks/super_man_sa.h"
#include "battle_fixture.h"
#include "content/hero_parts.h"
#include "framework/shared_object.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;

namespace {

// Eight seconds at 60 frames a second. The cap keeps an attack that does not end from hanging the
// test: the run then returns exactly this number, which the EXPECT_LT on the frame count catches.
constexpr int kMaxFrames = 60 * 8;

struct Hero {
  SuperAttackType type;
  int hits;          // hits one super attack deals
  bool dieFade;      // the enemy it beats cross-fades to "Die"
};

// The loops below walk this table, so a new type is covered only once it has a row here. The hit
// count is multiplied by the damage configured in the asset, so tuning the damage needs no change
// here.
const Hero kHeroes[] = {
    {SuperAttackType::Batman, 4, false},  {SuperAttackType::CaptainAmerica, 1, false},
    {SuperAttackType::Flash, 8, false},   {SuperAttackType::Hulk, 5, false},
    {SuperAttackType::IronMan, 3, false}, {SuperAttackType::SpiderMan, 2, false},
    {SuperAttackType::SuperMan, 1, true}, {SuperAttackType::Tanos, 1, false},
    {SuperAttackType::Tor, 3, false},
};

// A fight already under way with `type` as the hero's super attack and an enemy that takes
// every hit without falling.
struct SuperAttackFight : test::BattleFixture {
  explicit SuperAttackFight(SuperAttackType type) {
    hero->setSuperAttackType(type);
    StartBattle();
    engine.Step();
    enemyHealth().Reset(1000, 1000);
  }

  // Fires the super attack and steps until the hero is back in the battle; `onFrame` runs
  // after every frame of it. Returns the frames it took.
  int RunSuperAttack(const std::function<void()>& onFrame = [] {}) {
    hero->BeginSuperAttack();
    int frames = 0;
    while (hero->isSuperAttack() && frames < kMaxFrames) {
      engine.Step();
      ++frames;
      onFrame();
    }
    return frames;
  }

  // Running and not yet released.
  bool holding() const { return hero->superAttack() && !hero->superAttack()->isComplete(); }

  // The damage of one hit, as the hero's asset of that type is configured.
  int damage() const {
    auto* list = SharedObject::Own(*hero).GetInternalLink<SuperAttacks::SuperAttackList>();
    // The cast is to a reference, so an asset of another class throws std::bad_cast instead of
    // yielding a wrong number.
    return dynamic_cast<const SuperAttacks::HeroSuperAttack&>(*list->Find(hero->superAttackType()))._damage;
  }

  SceneObject* heroPart(const char* name) const { return hero->GetCharacterView()->FindOptionalObject(name); }
  SceneObject* blocker() const {
    return SharedObject::Own(*hero).GetInternalLink<SceneObject>("root-motion-blocker");
  }
  // Shown roots of that name (effects that have gone may be parked for reuse).
  int RootsNamed(std::string_view name, std::set<int>* ids = nullptr) const {
    int count = 0;
    Scene* scene = engine.activeScene();
    for (int i = 0; i < scene->rootCount(); ++i) {
      if (scene->root(i)->name() != name || !scene->root(i)->isOn()) continue;
      ++count;
      if (ids) ids->insert(scene->root(i)->instanceId());
    }
    return count;
  }
};

// Both names are needed because during a cross-fade the target is still the next state and not the
// current one. A fade towards "Die" therefore shows after the bar.
std::string StateNames(Animator* animator) {
  return std::string(animator->CurrentState(0).name) + "|" + std::string(animator->NextState(0).name);
}

TEST(SuperAttackTest, EachHeroDealsItsDamageHoldsTheEnemyAndLetsItGo) {
  for (const Hero& c : kHeroes) {
    SCOPED_TRACE(std::string(ToString(c.type)));
    SuperAttackFight fight(c.type);
    int before = fight.enemyHealth().current();
    int framesFree = 0;
    int frames = fight.RunSuperAttack([&] {
      if (fight.holding() && fight.enemy->state() != EnemyCharacter::State::Captured) ++framesFree;
    });
    EXPECT_LT(frames, kMaxFrames) << "the super attack ends";
    // At least 90 frames, a second and a half.
    EXPECT_GE(frames, 60 * 1.5) << "a show, not a blink";
    EXPECT_EQ(framesFree, 0) << "captured from start to release";
    // For Flash, for instance, the enemy must have lost exactly eight times the configured damage.
    // A hit missed or dealt twice changes the product.
    EXPECT_EQ(before - fight.enemyHealth().current(), c.hits * fight.damage());
    EXPECT_EQ(fight.hero->state(), PlayerCharacter::State::Battle);
    EXPECT_EQ(fight.enemy->state(), EnemyCharacter::State::Battle) << "released back to the fight";
    EXPECT_FALSE(fight.hero->GetCharacterView()->animator()->followRootMotion);
    EXPECT_FALSE(fight.enemy->animator()->followRootMotion);
    EXPECT_FALSE(fight.blocker()->isOn());
    EXPECT_FALSE(fight.heroPart(SuperAttacks::SuperMan_SA::kLaser)->isOn());
    EXPECT_FALSE(fight.heroPart(SuperAttacks::CaptainAmerica_SA::kShield)->isOn())
        << "the thrown shield stays gone";

    // A second one against an enemy on its last point: it dies at the release, not before.
    fight.enemyHealth().Reset(1, 1000);
    int diedEarly = 0;
    fight.RunSuperAttack([&] {
      if (fight.holding() && fight.enemy->state() == EnemyCharacter::State::Die) ++diedEarly;
    });
    EXPECT_EQ(diedEarly, 0);
    EXPECT_EQ(fight.enemyHealth().current(), 0);
    EXPECT_EQ(fight.enemy->state(), EnemyCharacter::State::Die);
    // Read right after the run, before more frames can carry the fade on. The text is searched as
    // a whole, so "Die" counts as current or as next state.
    bool fadesToDie = StateNames(fight.enemy->animator()).find("Die") != std::string::npos;
    EXPECT_EQ(fadesToDie, c.dieFade) << StateNames(fight.enemy->animator());

    // Beaten, it ends on the ground: by the death after the laser, else by the fall its own
    // hurt clip ends in.
    fight.engine.RunFrames(150);
    Animator* enemy = fight.enemy->animator();
    EXPECT_TRUE(enemy->CurrentState(0).Is(c.dieFade ? Client::Anim::kDie : Client::Anim::kKnockedDown)) << StateNames(enemy);
    // Poses the bones for the state the animator is in now, so that the hip height below is up to
    // date.
    enemy->PoseBones();
    EXPECT_LT(enemy->GetBone(HumanBone::Hips)->position().y, 0.35f) << "lying down";
  }
}

TEST(SuperAttackTest, HulksRocksRiseOnceAtTheThirdStrikeAndGoFiveSecondsLater) {
  SuperAttackFight fight(SuperAttackType::Hulk);
  auto* router = fight.hero->GetCharacterView()->sceneObject()->Get<Client::Characters::AnimEventRouter>();
  int strikes = 0;
  // The handler stays registered for both runs, which is why the loop zeroes the counter instead
  // of adding a second handler.
  router->onAnimAttack.Add([&] { ++strikes; });
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    strikes = 0;
    std::set<int> rocks;
    // -1 stands for "no rocks seen yet", so the strike count and the time are taken only at the
    // first sighting.
    int strikesAtRocks = -1;
    double risenAt = 0.0;
    fight.RunSuperAttack([&] {
      if (strikesAtRocks < 0 && fight.RootsNamed(content::kRockFxTemplate, &rocks) > 0) {
        strikesAtRocks = strikes;
        risenAt = fight.engine.clock().time;
      }
      // Repeated in every frame because the condition above stops looking after the first
      // sighting. A second set of rocks would add another id and make the size 2.
      fight.RootsNamed(content::kRockFxTemplate, &rocks);
    });
    EXPECT_EQ(strikesAtRocks, 3);
    EXPECT_EQ(rocks.size(), 1u) << "one set of rocks per super attack";
    // The two waits bracket the five seconds: still shown at 4.9, gone at 5.05. Waiting until they
    // are gone also gives the second run a scene without old rocks.
    ASSERT_TRUE(fight.StepUntil([&] { return fight.engine.clock().time >= risenAt + 4.9; }));
    EXPECT_EQ(fight.RootsNamed(content::kRockFxTemplate), 1);
    ASSERT_TRUE(fight.StepUntil([&] { return fight.engine.clock().time >= risenAt + 5.05; }));
    EXPECT_EQ(fight.RootsNamed(content::kRockFxTemplate), 0);
  }
}

TEST(SuperAttackTest, CaptainAmericasShieldHitsOnceWhenItsFlightEnds) {
  SuperAttackFight fight(SuperAttackType::CaptainAmerica);
  const char* shield = SuperAttacks::CaptainAmerica_SA::kShield;
  double thrownAt = -1.0;
  double hitAt = -1.0;
  int hits = 0;
  int health = fight.enemyHealth().current();
  fight.RunSuperAttack([&] {
    if (thrownAt < 0.0 && fight.RootsNamed(shield) > 0) thrownAt = fight.engine.clock().time;
    // A hit is any change of health between two frames, so comparing with the last value seen
    // counts the blows and dates them.
    if (fight.enemyHealth().current() != health) {
      health = fight.enemyHealth().current();
      hitAt = fight.engine.clock().time;
      ++hits;
    }
  });
  ASSERT_GE(thrownAt, 0.0) << "a free-standing copy flies";
  EXPECT_EQ(hits, 1);
  // Both times are read at the end of a frame, so the flight of 0.23 s is allowed an error of one
  // and a half frames, 0.025 s.
  EXPECT_NEAR(hitAt - thrownAt, 0.23, 1.5 / 60.0);
  EXPECT_EQ(fight.RootsNamed(shield), 0) << "the copy is gone after the hit";
}

TEST(SuperAttackTest, AHeroSwitchedOffMidwayLetsTheEnemyGoAndLeavesNothingBehind) {
  for (const Hero& c : kHeroes) {
    SCOPED_TRACE(std::string(ToString(c.type)));
    SuperAttackFight fight(c.type);
    fight.hero->BeginSuperAttack();
    fight.engine.RunFrames(75);  // Captain America's shield is in the air
    // Without this the check for Battle further down could pass for an enemy that had not been
    // captured in the first place.
    ASSERT_EQ(fight.enemy->state(), EnemyCharacter::State::Captured);
    const SuperAttacks::SuperAttack* attack = fight.hero->superAttack();

    // Switching the component off cuts the attack short from outside. All the clean-up checked
    // below has to come from that, within one frame.
    fight.hero->setEnabled(false);
    fight.engine.Step();
    EXPECT_FALSE(attack && attack->isComplete()) << "it stopped, it did not finish";
    EXPECT_EQ(fight.enemy->state(), EnemyCharacter::State::Battle) << "not captured for ever";
    EXPECT_FALSE(fight.hero->GetCharacterView()->animator()->followRootMotion);
    EXPECT_FALSE(fight.enemy->animator()->followRootMotion);
    EXPECT_FALSE(fight.blocker()->isOn());
    EXPECT_FALSE(fight.heroPart(SuperAttacks::SuperMan_SA::kLaser)->isOn());
    EXPECT_EQ(fight.RootsNamed(SuperAttacks::CaptainAmerica_SA::kShield), 0);
  }
}

}  // namespace
