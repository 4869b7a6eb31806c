/*
 * Tests how a fighter approaches and attacks: the Ai state machine, the chaining of attack
 * animations, the wait for an animation's end and the decaying attack speed. The fixture holds one
 * animation controller and an enemy 5 units along z; MakeFighter then builds a fighter whose
 * AiDriver runs the Ai in each frame's update. Steps are one sixtieth of a second and clips last
 * one second, so a clip's progress equals its time in seconds and expected values can be worked
 * out in frames. AttackSpeedFloat is tested without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "battle/fighters/ai.h"
#include "battle/fighters/animation_extension.h"
#include "battle/fighters/attack_animation_next.h"
#include "battle/fighters/attack_speed_float.h"
#include "framework/shared_object.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;
using namespace Client::Characters;
using SharedObjectNs::BaseVariables::BoolVariable;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The fighters' state and parameter names, with plain one-second clips.
std::shared_ptr<AnimationController> FighterController() {
  auto controller = std::make_shared<AnimationController>("Fighter");
  controller->AddInteger("attackId", 0);
  controller->AddFloat("attackSpeed", 1.0f);
  for (const char* name : {"Shuffling", "FightingIdle", "Walk"})
    controller->AddState(name, std::make_shared<AnimationClip>(name, 1.0f, true));
  for (const char* name : {"Attack0", "Attack1", "Attack2"}) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, false);
    // This is the moment of the blow, and the start time expected when an attack opens at the
    // blow.
    clip->AddEvent(0.4f, "OnAnimAttack");
    AnimationState& attack = controller->AddState(name, clip);
    // The parameter scales how fast the attack plays, which is what shortens the blend in the
    // chain test at speed 2.
    attack.speedParameter = "attackSpeed";
    attack.AddBehaviour<Client::Smb::AttackAnimationNext>();
  }
  return controller;
}

// Steps the fighter's controller from the frame's updates, as the fighters do.
class AiDriver : public Component {
 public:
  Ai ai;

 protected:
  void Update() override { ai.Run(); }
};

class CombatMotionTest : public ::testing::Test {
 protected:
  CombatMotionTest() : engine(test::MemoryEngine()) {
    controller = FighterController();
    enemy = CreateObject("Enemy");
    enemy->setPosition(glm::vec3(0, 0, 5));
    enemy->Attach<CharacterMover>();
  }

  // A fighter at the origin looking along +x, its model carrying the animator.
  void MakeFighter(bool canAttack) {
    fighter = CreateObject("Hero");
    fighter->setRotation(LookAlong(glm::vec3(1, 0, 0)));
    auto* injector = fighter->Attach<SharedObject>();
    // The returned pointer is kept so that a test can grant or withdraw permission while the fight
    // runs. The value must be added before Bind below, which throws when it is missing.
    aiCanAttack = injector->AddValue("ai-can-attack", std::make_shared<BoolVariable>(canAttack));
    mover = fighter->Attach<CharacterMover>();
    SceneObject* model = CreateObject("Model", fighter);
    animator = model->Attach<Animator>();
    animator->setController(controller);
    animator->Play("FightingIdle");
    driver = fighter->Attach<AiDriver>();
    driver->ai.Bind(*injector);
    driver->ai.Init(animator, enemy, fighter, mover);
  }

  // The state being blended into, or the current one when no blend is running, so a test can name
  // the chosen animation without waiting for the blend to end.
  std::string Target() const {
    PlaybackState next = animator->NextState(0);
    return std::string(next.name.empty() ? animator->CurrentState(0).name : next.name);
  }

  tools::EngineHost engine;
  std::shared_ptr<AnimationController> controller;
  SceneObject* enemy;
  SceneObject* fighter = nullptr;
  BoolVariable* aiCanAttack = nullptr;
  CharacterMover* mover = nullptr;
  Animator* animator = nullptr;
  AiDriver* driver = nullptr;
};

TEST_F(CombatMotionTest, TurnsAtItsRateWalksIntoRangeAndPausesWithoutPermission) {
  MakeFighter(false);
  driver->ai.setEnabled(true);
  EXPECT_EQ(driver->ai.state(), Ai::State::Move);
  EXPECT_EQ(Target(), "Walk");

  engine.Step();
  // A quarter turn to face the enemy, at 180 degrees a second: 3 degrees this frame.
  float turned = glm::degrees(glm::angle(glm::inverse(LookAlong(glm::vec3(1, 0, 0))) * fighter->rotation()));
  EXPECT_NEAR(turned, 3.0f, 0.01f);
  // It walks straight at the enemy, whatever way it faces.
  EXPECT_NEAR(fighter->position().z, 1.5f * kStep, 1e-5f);
  // At 1.5 units a second one frame covers 0.025 along z, and nothing along x although the fighter
  // still looks mostly that way.
  EXPECT_NEAR(fighter->position().x, 0.0f, 1e-6f);

  // Without permission it still walks, enters the attack once in range, drops to idle the
  // frame after, and walks again when allowed.
  int frames = 0;
  while (driver->ai.state() == Ai::State::Move && frames++ < 600) engine.Step();
  // Coming from 5 units to under 1.5 takes about 140 frames, far below the cap of 600, so this
  // tells an arrival from a loop that ran out.
  ASSERT_EQ(driver->ai.state(), Ai::State::Attack);
  EXPECT_LT(glm::distance(fighter->position(), enemy->position()), 1.5f);
  EXPECT_EQ(Target(), "Attack0");
  engine.Step();
  EXPECT_EQ(driver->ai.state(), Ai::State::Idle);
  EXPECT_EQ(Target(), "FightingIdle");
  engine.RunFrames(5);
  EXPECT_EQ(driver->ai.state(), Ai::State::Idle);

  // Permission alone gets the fighter out of Idle, and it goes through Move even though the enemy
  // is already in range.
  aiCanAttack->value = true;
  engine.Step();
  EXPECT_EQ(driver->ai.state(), Ai::State::Move);
  EXPECT_EQ(Target(), "Walk");
  engine.Step();
  EXPECT_EQ(driver->ai.state(), Ai::State::Attack);  // still in range: one walk step, then attack
}

TEST_F(CombatMotionTest, AFighterStartingInRangeWalksOneFrameAndNeverWalksBackFromAttack) {
  enemy->setPosition(glm::vec3(0, 0, 1.0f));
  MakeFighter(true);
  driver->ai.setEnabled(true);
  engine.Step();
  EXPECT_EQ(driver->ai.state(), Ai::State::Attack);
  // The one walk step before the attack accounts for these 0.025 units.
  EXPECT_NEAR(fighter->position().z, 1.5f * kStep, 1e-5f);

  // Out of range again, the fighter neither leaves Attack nor moves: its position must still be
  // that of the single step.
  enemy->setPosition(glm::vec3(0, 0, 10.0f));
  engine.RunFrames(30);
  EXPECT_EQ(driver->ai.state(), Ai::State::Attack);
  EXPECT_NEAR(fighter->position().z, 1.5f * kStep, 1e-5f);

  // Disabling only stops the steps; the animation stays where it is.
  driver->ai.setEnabled(false);
  // With the steps still running this would drop the fighter to Idle, as the test before shows;
  // disabled, it stays in Attack.
  aiCanAttack->value = false;
  engine.RunFrames(5);
  EXPECT_EQ(driver->ai.state(), Ai::State::Attack);
}

TEST_F(CombatMotionTest, TheHerosPermittedAttackOpensAtTheFirstBlowOverASnapBlendOthersFromTheStart) {
  struct Case {
    bool openAtBlow, canAttack;
    // Clip time at which the attack opens: 0.4 needs both flags, and the third case shows that
    // opening at the blow falls back to 0 without permission.
    float startTime;
    bool blendingAfterThreeFrames;
  } cases[] = {{false, true, 0.0f, true}, {true, true, 0.4f, false}, {true, false, 0.0f, true}};
  for (const Case& c : cases) {
    enemy->setPosition(glm::vec3(0, 0, 1.0f));
    MakeFighter(c.canAttack);
    driver->ai._openAtBlow = c.openAtBlow;
    driver->ai.setEnabled(true);
    engine.Step();  // one walk step, then in range
    ASSERT_EQ(driver->ai.state(), Ai::State::Attack);
    ASSERT_EQ(Target(), "Attack0");
    // The animation step of that frame already played one step of the attack.
    EXPECT_NEAR(animator->NextState(0).progress, c.startTime + kStep, 1e-4f) << c.openAtBlow << c.canAttack;
    engine.RunFrames(2);
    // Three frames, or 0.05 s, of the attack have played by now; the snap blend is over within
    // that time and the ordinary one is not.
    EXPECT_EQ(animator->IsInTransition(0), c.blendingAfterThreeFrames) << c.openAtBlow << c.canAttack;
    // The next pass overwrites this pointer, so the old fighter is switched off here to keep it
    // from running on beside the new one.
    fighter->SetOn(false);
  }
}

TEST_F(CombatMotionTest, BindFailsWithoutTheAttackPermission) {
  auto* injector = CreateObject("Bare")->Attach<SharedObject>();
  Ai ai;
  try {
    ai.Bind(*injector);
    // FAIL records the failure and returns from the test, so the catch below sees only what Bind
    // throws.
    FAIL() << "Bind should fail";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "SharedObject.GetInternalLink(NotFoundLink, Type=BoolVariable, Name=ai-can-attack)");
  }
}

TEST_F(CombatMotionTest, TheAttackChainNeverRepeatsAnAttackAndPicksEachOtherOneEvenly) {
  MakeFighter(true);
  Client::Smb::AttackAnimationNext next;
  PlaybackState nearEnd;
  nearEnd.length = 1.0f;
  // With 0.1 s left the state is inside the 0.2 s exit time, so each call of OnStateStep picks a
  // next attack without the engine having to run.
  nearEnd.progress = 0.9f;
  for (int from = 0; from < 3; ++from) {
    std::map<int, int> picked;
    for (int i = 0; i < 2000; ++i) {
      // Play ends the blend begun by the previous pick, which would otherwise hold back the next
      // one. The state is Attack0 in each round, so the attack left out follows from attackId and
      // not from what is playing.
      animator->Play("Attack0");
      animator->SetIntParameter("attackId", from);
      next.OnStateStep(*animator, nearEnd, 0);
      int to = animator->intParameter("attackId");
      ++picked[to];
      ASSERT_EQ(Target(), "Attack" + std::to_string(to));
    }
    EXPECT_EQ(picked.count(from), 0u) << "from " << from;
    ASSERT_EQ(picked.size(), 2u) << "from " << from;
    // Two candidates share 2000 picks, so 1000 each are expected; the margin of 100 is more than
    // four standard deviations of a fair choice.
    for (auto& [to, count] : picked) EXPECT_NEAR(count, 1000, 100) << from << " -> " << to;
  }
}

TEST_F(CombatMotionTest, TheNextAttackStartsAtTheExitTimeAndBlendsOverTheSpeedScaledTime) {
  MakeFighter(true);
  for (float speed : {1.0f, 2.0f}) {
    animator->SetFloatParameter("attackSpeed", speed);
    animator->SetIntParameter("attackId", 0);
    animator->Play("Attack0");
    double lastElapsed = 0.0;
    int frames = 0;
    while (!animator->IsInTransition(0) && frames++ < 200) {
      // Read before the step, so after the loop it holds the progress just before the blend began.
      // Together with the progress afterwards it encloses the exit time from both sides.
      lastElapsed = animator->CurrentState(0).progress;
      engine.Step();
    }
    ASSERT_TRUE(animator->IsInTransition(0)) << speed;
    // The first update at or after 0.8 s of clip time (1 s clip, 0.2 s exit time).
    EXPECT_LT(lastElapsed, 0.8);
    EXPECT_GE(animator->CurrentState(0).progress, 0.8f);
    int chosen = animator->intParameter("attackId");

    // The blend takes 0.2 s / speed, and no second chain step starts while it runs.
    int blendFrames = 0;
    while (animator->IsInTransition(0) && blendFrames++ < 200) {
      engine.Step();
      // An unchanged attackId shows that the outgoing attack, though still near its end, does not
      // pick again.
      EXPECT_EQ(animator->intParameter("attackId"), chosen);
    }
    // That is 12 frames at speed 1 and 6 at speed 2, with one frame of leeway for where the blend
    // starts within a step.
    EXPECT_NEAR(blendFrames * kStep, 0.2f / speed, kStep + 1e-4f) << speed;
    EXPECT_TRUE(animator->CurrentState(0).Is("Attack" + std::to_string(chosen)));
  }
}

TEST_F(CombatMotionTest, WaitingForAnAnimationEndsInItsLastFivePercentOnly) {
  MakeFighter(true);
  using AnimationExtension::WaitAnimationComplete;
  animator->Play("Walk");
  engine.RunFrames(30);
  // Half way through the walk there is still something to wait for.
  EXPECT_TRUE(WaitAnimationComplete(*animator, "Walk"));
  engine.RunFrames(28);  // 0.967 of the walk
  EXPECT_FALSE(WaitAnimationComplete(*animator, "Walk"));
  // A state that is not playing counts as still to be waited for, not as finished.
  EXPECT_TRUE(WaitAnimationComplete(*animator, "Attack1"));

  // Blending into the named state still waits, though the old state is past 95 percent.
  animator->CrossFade("Attack1", 0.25f);
  int frames = 0;
  while (WaitAnimationComplete(*animator, "Attack1") && frames++ < 200) engine.Step();
  PlaybackState current = animator->CurrentState(0);
  EXPECT_TRUE(current.Is("Attack1"));
  EXPECT_GE(current.progress, 0.95f);
  // Less than one step past 0.95 means the wait ended in the first frame that reached it.
  EXPECT_LT(current.progress, 0.95f + kStep);
}

TEST(AttackSpeedFloatTest, BoostCapsAndTheFrameStepStopsAtTheMinimum) {
  AttackSpeedFloat speed;
  // The value is 0 until Enter sets it to the minimum of 1.
  EXPECT_EQ(speed.value(), 0.0f);
  speed.Enter();
  EXPECT_EQ(speed.value(), 1.0f);

  struct Case {
    float from;
    float deltaTime;
    float expected;
  };
  // The value moves towards 1 by the elapsed time and stops there: 1.2 less 0.5 would be 0.7 and
  // is held at 1, while 0 rises to 0.5.
  for (const Case& c : {Case{1.2f, 0.5f, 1.0f}, Case{2.0f, 0.25f, 1.75f}, Case{0.0f, 0.5f, 0.5f}, Case{1.0f, 1.0f, 1.0f}}) {
    speed.setValue(c.from);
    speed.Update(c.deltaTime);
    EXPECT_FLOAT_EQ(speed.value(), c.expected) << c.from << " after " << c.deltaTime;
  }

  speed.setValue(2.9f);
  // From 2.9 the boost is cut off at the cap of 3, and a further one changes nothing.
  speed.Boost();
  EXPECT_EQ(speed.value(), 3.0f);
  speed.Boost();
  EXPECT_EQ(speed.value(), 3.0f);
}

}  // namespace
