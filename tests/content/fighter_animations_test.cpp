/*
 * Checks the fighters' animation asset by sampling poses and by letting the attack chain run. The
 * fixture builds a bare hero rig, and most tests put a clip at a chosen time and measure bone
 * positions in metres. That covers reach, speed, ground contact and the closing of loops. The
 * chain test instead runs the engine in real frames, with a component on the model that records
 * the attack behind every blow event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/fighters/attack_animation_next.h"
#include "content/fighter_animations.h"
#include "content/hero_rig.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;

namespace {

// Counts the blows the model hears and which attack was playing at each.
class BlowCounter : public Component {
 public:
  std::vector<std::string> attacks;

 protected:
  // Needs the Animator on the same object, since the blow is filed under the state playing at that
  // moment. Other messages are reported as not handled.
  bool OnMessage(std::string_view message) override {
    if (message != "OnAnimAttack") return false;
    attacks.emplace_back(sceneObject()->Get<Animator>()->CurrentState(0).name);
    return true;
  }
};

class FighterAnimationsTest : public ::testing::Test {
 protected:
  FighterAnimationsTest() : engine(test::MemoryEngine()) {
    model = CreateObject("Model");
    animator = content::BuildHeroRig(*model);
  }

  // The pose of `state` at clip time `time`, read from the bones' world positions.
  glm::vec3 At(const char* state, float time, HumanBone bone) {
    animator->Play(state);
    animator->Step(time);
    return animator->GetBone(bone)->position();
  }
  // The pose is set anew for each foot, both at the same clip time.
  float LowestAnkle(const char* state, float time) {
    return std::min(At(state, time, HumanBone::LeftFoot).y, At(state, time, HumanBone::RightFoot).y);
  }

  tools::EngineHost engine;
  SceneObject* model;
  Animator* animator;
};

TEST_F(FighterAnimationsTest, TheAssetHasTheStatesAndParametersTheFightersUse) {
  auto controller = content::FighterAnimatorController();
  EXPECT_EQ(controller, content::FighterAnimatorController());  // one shared asset
  // The lookups give an index, or a negative number for a name that is not there.
  EXPECT_GE(controller->FindParameter("attackId"), 0);
  EXPECT_GE(controller->FindParameter("attackSpeed"), 0);
  for (const char* name : {"FightingIdle", "Shuffling", "Walk", "WalkBack"}) {
    int state = controller->FindState(name);
    ASSERT_GE(state, 0) << name;
    EXPECT_TRUE(controller->states[static_cast<size_t>(state)].clip->loop) << name;
  }
  ASSERT_GE(controller->FindState("Die"), 0);
  EXPECT_FALSE(controller->states[static_cast<size_t>(controller->FindState("Die"))].clip->loop);

  for (int i = 0; i < 3; ++i) {
    std::string name = "Attack" + std::to_string(i);
    int index = controller->FindState(name);
    ASSERT_GE(index, 0) << name;
    const AnimationState& state = controller->states[static_cast<size_t>(index)];
    EXPECT_EQ(state.speedParameter, "attackSpeed") << name;
    // Exactly one behaviour and one event: a second event would make an attack strike twice, and
    // without the behaviour nothing here would pick the next attack.
    ASSERT_EQ(state.behaviours.size(), 1u) << name;
    EXPECT_NE(dynamic_cast<Client::Smb::AttackAnimationNext*>(state.behaviours[0].prototype.get()), nullptr);
    ASSERT_EQ(state.clip->events.size(), 1u) << name;
    EXPECT_EQ(state.clip->events[0].function, "OnAnimAttack");
    // The blow lands before the chain's exit time, so a chained attack always strikes.
    EXPECT_LT(state.clip->events[0].time, state.clip->length - 0.2f) << name;
  }
}

TEST_F(FighterAnimationsTest, BlowsLandInFrontOfTheFighter) {
  struct Case {
    const char* state;
    HumanBone limb;
    float minForward;
    float minHeight;
  };
  const Case cases[] = {
      {"Attack0", HumanBone::RightHand, 0.55f, 1.1f},  // straight right to the chest
      {"Attack1", HumanBone::LeftHand, 0.35f, 1.1f},   // left hook
      {"Attack2", HumanBone::RightFoot, 0.7f, 0.6f},   // front kick to the belly
  };
  // The rows must stand in the order of kAttackHitTimes, as one index serves both. The model
  // stands at the origin facing +z, so z is reach and x is how far the blow misses the middle.
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    float hit = content::kAttackHitTimes[i];
    glm::vec3 blow = At(c.state, hit, c.limb);
    EXPECT_GT(blow.z, c.minForward) << c.state;
    EXPECT_GT(blow.y, c.minHeight) << c.state;
    EXPECT_LT(std::abs(blow.x), 0.2f) << c.state;  // aimed at the opponent's middle
    // It comes fast: more than 2 m/s over the fifth of a second before the blow.
    EXPECT_GT(glm::distance(At(c.state, hit - 0.2f, c.limb), blow), 0.4f) << c.state;
  }
  // By 1.6 s into the death the head is down near the floor.
  EXPECT_LT(At("Die", 1.6f, HumanBone::Head).y, 0.4f);
}

TEST_F(FighterAnimationsTest, StandingClipsKeepAFootOnTheGroundAndNoneBelowIt) {
  for (const char* state : {"FightingIdle", "Walk", "WalkBack", "Attack0", "Attack1", "Attack2"}) {
    float length = content::FighterAnimatorController()->states[static_cast<size_t>(
        content::FighterAnimatorController()->FindState(state))].clip->length;
    // Takes 41 samples with both ends included. Checking the lower ankle covers two faults at
    // once: above the ankle height the fighter floats, below it a foot sinks into the ground.
    for (int i = 0; i <= 40; ++i) {
      float t = length * static_cast<float>(i) / 40.0f;
      EXPECT_NEAR(LowestAnkle(state, t), content::HeroRig::kAnkleHeight, 0.012f) << state << " at " << t;
    }
  }
}

TEST_F(FighterAnimationsTest, TheWalkingFeetDoNotSlideOnTheGround) {
  // While a foot is on the ground it moves back under the body at the walking speed.
  for (HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
    for (int i = 0; i < 40; ++i) {
      // One walk cycle of 0.8 s in 40 parts, a sample every 0.02 s.
      float t = 0.8f * static_cast<float>(i) / 40.0f;
      glm::vec3 now = At("Walk", t, foot);
      glm::vec3 later = At("Walk", t + 0.01f, foot);
      float ground = content::HeroRig::kAnkleHeight + 0.001f;
      // Only a foot within a millimetre of its standing height at both moments counts as planted.
      // One in the air swings forward and would fail the speed check.
      if (now.y > ground || later.y > ground) continue;
      // At 1.5 m/s the planted foot moves back 0.015 m in the 0.01 s between the samples, give or
      // take 0.001 m.
      EXPECT_NEAR((later.z - now.z) / 0.01f, -1.5f, 0.1f) << "at " << t;
    }
  }
}

TEST_F(FighterAnimationsTest, LoopingClipsCloseWithoutAJump) {
  for (const char* state : {"FightingIdle", "Shuffling", "Walk", "WalkBack"}) {
    animator->Play(state);
    // The state is played first only so that its length can be read from the animator.
    float length = animator->CurrentState(0).length;
    for (int b = 0; b < kHumanBoneCount; ++b) {
      auto bone = static_cast<HumanBone>(b);
      glm::vec3 start = At(state, 0.0f, bone);
      // Taken just short of the end, because a looping clip at its full length may already have
      // wrapped to the start, which would compare the first pose with itself.
      glm::vec3 end = At(state, length - 1e-4f, bone);
      EXPECT_LT(glm::distance(start, end), 0.005f) << state << " " << DefaultBoneName(bone);
    }
  }
}

TEST_F(FighterAnimationsTest, TheAttackChainStrikesOncePerAttackAndNeverRepeatsOne) {
  auto* blows = model->Attach<BlowCounter>();
  animator->SetFloatParameter("attackSpeed", 2.0f);
  animator->CrossFade("Attack0", 0.25f);
  engine.RunFrames(600);  // 10 s at double speed: the next attack starts 0.4 s into each
  // 600 frames are 10 s, and 10 / 0.4 makes 25 attacks. The last may have begun without landing
  // its blow yet, hence 24 or 25.
  EXPECT_GE(blows->attacks.size(), 24u);
  EXPECT_LE(blows->attacks.size(), 25u);
  for (size_t i = 1; i < blows->attacks.size(); ++i) EXPECT_NE(blows->attacks[i], blows->attacks[i - 1]) << i;
  // At least four blows of every kind, so a chain that merely swaps between two attacks fails
  // although it does not repeat itself.
  for (const char* name : {"Attack0", "Attack1", "Attack2"})
    EXPECT_GT(std::count(blows->attacks.begin(), blows->attacks.end(), name), 3) << name;
}

}  // namespace
