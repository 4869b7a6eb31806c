#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/animation/bone_follower.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "test_support.h"

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60.0f;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
float YawOf(const glm::quat& q) {
  glm::vec3 forward = q * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// A clip that holds the spine at one yaw, with events at the given times.
std::shared_ptr<AnimationClip> SpineClip(const std::string& name, float yaw, bool loop,
                                         std::vector<std::pair<float, std::string>> events = {}) {
  auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
  clip->AddRotationKey("Spine", 0.0f, Yaw(yaw));
  clip->AddRotationKey("Spine", 1.0f, Yaw(yaw));
  for (auto& [time, function] : events) clip->AddEvent(time, function);
  return clip;
}

// Records every animation message it hears, with what the animator reported at that moment.
class EventRecorder : public Component, public IRootMotionListener {
 public:
  struct Heard {
    std::string message;
    int64_t frame;
    std::string currentState;
    bool inTransition;
  };
  std::vector<Heard> heard;
  glm::vec3 moved{0.0f};
  glm::quat turned{1, 0, 0, 0};
  int rootMotionSteps = 0;

  void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) override {
    moved += deltaPosition;
    turned = turned * deltaRotation;
    ++rootMotionSteps;
  }

 protected:
  bool OnMessage(std::string_view message) override {
    auto* animator = sceneObject()->Get<Animator>();
    heard.push_back({std::string(message), GameTime::frame(),
                     std::string(animator->CurrentState(0).name), animator->IsInTransition(0)});
    return true;
  }
};

// Counts its state's updates per animator, and which copy of itself each animator runs.
struct UpdateLog {
  std::map<const Animator*, int> calls;
  std::map<const Animator*, std::set<const void*>> copies;
};
UpdateLog* g_updates = nullptr;

class UpdateCounter : public StateHook {
 public:
  void OnStateStep(Animator& animator, const PlaybackState& info, int layerIndex) override {
    EXPECT_EQ(layerIndex, 0);
    EXPECT_TRUE(info.Is("Attack"));
    ++g_updates->calls[&animator];
    g_updates->copies[&animator].insert(this);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : engine(test::MemoryEngine()) {
    controller = std::make_shared<AnimationController>("Test");
    controller->AddFloat("attackSpeed", 1.0f);
    controller->AddInteger("attackId", 0);
    controller->AddState("Idle", SpineClip("Idle", 0.0f, true, {{0.25f, "OnIdleBeat"}}));
    AnimationState& attack = controller->AddState("Attack", SpineClip("Attack", 90.0f, false, {{0.5f, "OnAnimAttack"}}));
    attack.speedParameter = "attackSpeed";
    controller->AddState("Guard", SpineClip("Guard", -90.0f, true));
    auto walk = std::make_shared<AnimationClip>("Walk", 1.0f, true);
    walk->AddRootPositionKey(0.0f, glm::vec3(0, 0, 0));
    walk->AddRootPositionKey(1.0f, glm::vec3(0, 0, 1));
    controller->AddState("Walk", walk);
    auto turn = std::make_shared<AnimationClip>("Turn", 1.0f, false);
    turn->AddRootRotationKey(0.0f, Yaw(0));
    turn->AddRootRotationKey(1.0f, Yaw(90));
    controller->AddState("Turn", turn);
  }

  // A model with a small rig: Hips > Spine > RightHand.
  Animator* MakeModel(const std::string& name = "Model") {
    SceneObject* model = CreateObject(name);
    SceneObject* hips = CreateObject("Hips", model);
    SceneObject* spine = CreateObject("Spine", hips);
    CreateObject("RightHand", spine);
    recorder = model->Attach<EventRecorder>();
    auto* animator = model->Attach<Animator>();
    animator->setController(controller);
    return animator;
  }

  float SpineYaw(Animator* animator) { return YawOf(animator->FindBone("Spine")->localRotation()); }

  tools::EngineHost engine;
  std::shared_ptr<AnimationController> controller;
  EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorTest, CrossFadeKeepsTheOldStateCurrentUntilItsFixedTimeHasPassed) {
  Animator* animator = MakeModel();
  engine.RunFrames(30);
  ASSERT_TRUE(animator->CurrentState(0).Is("Idle"));

  // 0.24 s ends within the 15th step of 1/60 s.
  animator->CrossFade("Attack", 0.24f);
  EXPECT_TRUE(animator->IsInTransition(0));
  for (int frame = 1; frame <= 14; ++frame) {
    engine.Step();
    PlaybackState current = animator->CurrentState(0);
    ASSERT_TRUE(current.Is("Idle")) << "frame " << frame;
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_NEAR(current.progress, (30 + frame) * kStep, 1e-4f);
    EXPECT_NEAR(animator->NextState(0).progress, frame * kStep, 1e-4f);
  }
  // Near the end the spine shows the slerp of both poses by the fade weight.
  EXPECT_NEAR(animator->transitionWeight(), 14.0f / 60.0f / 0.24f, 1e-3f);
  EXPECT_NEAR(SpineYaw(animator), 90.0f * animator->transitionWeight(), 0.5f);

  engine.Step();
  PlaybackState current = animator->CurrentState(0);
  EXPECT_TRUE(current.Is("Attack"));
  EXPECT_FALSE(current.Is("Idle"));
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->NextState(0).name.empty());
  EXPECT_NEAR(current.progress, 15 * kStep, 1e-4f);
  EXPECT_FLOAT_EQ(current.length, 1.0f);
  EXPECT_NEAR(SpineYaw(animator), 90.0f, 0.01f);
}

TEST_F(AnimatorTest, ACrossFadeCanStartPartWayIntoTheClipAndFiresAnEventThereOnItsFirstStep) {
  // The blow of "Attack" is at 0.5 s of its clip.
  struct Case {
    float duration, startTime;
  } cases[] = {{0.05f, 0.5f}, {0.0f, 0.5f}, {0.25f, 0.46f}};
  for (const Case& c : cases) {
    Animator* animator = MakeModel();
    engine.RunFrames(2);
    animator->CrossFade("Attack", c.duration, c.startTime);
    PlaybackState started = c.duration > 0.0f ? animator->NextState(0) : animator->CurrentState(0);
    EXPECT_NEAR(started.progress, c.startTime, 1e-6f) << c.duration;
    int64_t first = engine.clock().frameCount + 1;
    engine.RunFrames(4);
    int blowFrame = 0;
    for (auto& heard : recorder->heard)
      if (heard.message == "OnAnimAttack") blowFrame = static_cast<int>(heard.frame - first) + 1;
    // From the blow itself it fires at once; 0.04 s before it, in the third step of 1/60 s.
    EXPECT_EQ(blowFrame, c.startTime == 0.5f ? 1 : 3) << c.duration << " " << c.startTime;
    animator->sceneObject()->SetOn(false);
  }
}

TEST_F(AnimatorTest, ACrossFadeOfNoNumberOfSecondsSwitchesAtOnce) {
  Animator* animator = MakeModel();
  engine.RunFrames(2);
  animator->CrossFade("Attack", std::nanf(""));
  EXPECT_FALSE(animator->IsInTransition(0));
  engine.Step();
  EXPECT_TRUE(animator->CurrentState(0).Is("Attack"));
  EXPECT_NEAR(SpineYaw(animator), 90.0f, 0.01f);
}

TEST_F(AnimatorTest, NormalisedTimeCountsLoopsAndFollowsTheSpeedParameter) {
  Animator* animator = MakeModel();
  engine.RunFrames(90);
  EXPECT_NEAR(animator->CurrentState(0).progress, 1.5f, 1e-4f);

  // A clip that does not loop holds its last pose while its time goes on.
  animator->SetFloatParameter("attackSpeed", 2.0f);
  animator->Play("Attack");
  engine.RunFrames(45);
  PlaybackState attack = animator->CurrentState(0);
  EXPECT_NEAR(attack.progress, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(attack.speed, 2.0f);
  EXPECT_NEAR(SpineYaw(animator), 90.0f, 0.01f);

  // An inactive model does not play.
  animator->sceneObject()->SetOn(false);
  engine.RunFrames(30);
  animator->sceneObject()->SetOn(true);
  EXPECT_NEAR(animator->CurrentState(0).progress, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireFromAStateThatIsBlendingOut) {
  Animator* animator = MakeModel();
  animator->Play("Attack");
  engine.RunFrames(24);  // 0.4 s: the blow at 0.5 s is still ahead
  animator->CrossFade("Guard", 0.25f);
  engine.RunFrames(20);

  ASSERT_EQ(recorder->heard.size(), 1u);
  EXPECT_EQ(recorder->heard[0].message, "OnAnimAttack");
  EXPECT_EQ(recorder->heard[0].currentState, "Attack");
  EXPECT_TRUE(recorder->heard[0].inTransition);
  // 0.5 s of play is crossed in the 30th step after Play.
  EXPECT_EQ(recorder->heard[0].frame, 30);
}

TEST_F(AnimatorTest, AnEventFiresOncePerCrossingAlsoAcrossLoopsAndInLargeSteps) {
  Animator* animator = MakeModel();
  // Idle loops once a second with a beat at 0.25 s.
  animator->Step(0.2f);  // 0 .. 0.2
  EXPECT_TRUE(recorder->heard.empty());
  animator->Step(1.0f);  // 0.2 .. 1.2: crosses 0.25
  EXPECT_EQ(recorder->heard.size(), 1u);
  animator->Step(2.0f);  // 1.2 .. 3.2: crosses 1.25 and 2.25
  EXPECT_EQ(recorder->heard.size(), 3u);

  recorder->heard.clear();
  engine.RunFrames(180);  // three more loops at the frame rate
  EXPECT_EQ(recorder->heard.size(), 3u);

  // A clip that does not loop fires its event once, however long it is held.
  recorder->heard.clear();
  animator->Play("Attack");
  engine.RunFrames(200);
  ASSERT_EQ(recorder->heard.size(), 1u);
  EXPECT_EQ(recorder->heard[0].message, "OnAnimAttack");
}

TEST_F(AnimatorTest, RootMotionIsHandedToTheModelOnlyWhenApplied) {
  Animator* animator = MakeModel();
  SceneObject* model = animator->sceneObject();
  model->setRotation(Yaw(90));  // the model's forward is world +x
  animator->Play("Walk");

  engine.RunFrames(90);
  EXPECT_EQ(recorder->rootMotionSteps, 0);
  EXPECT_EQ(model->position(), glm::vec3(0.0f));
  EXPECT_EQ(animator->FindBone("Hips")->localPosition(), glm::vec3(0.0f));

  animator->followRootMotion = true;
  engine.RunFrames(90);  // 1.5 s at one unit a second, across a loop of the clip
  EXPECT_EQ(recorder->rootMotionSteps, 90);
  EXPECT_NEAR(recorder->moved.x, 1.5f, 1e-3f);
  EXPECT_NEAR(recorder->moved.z, 0.0f, 1e-3f);
  // The animator only hands the motion out; the listener decides what moves.
  EXPECT_EQ(model->position(), glm::vec3(0.0f));

  animator->Play("Turn");
  engine.RunFrames(30);
  EXPECT_NEAR(glm::degrees(glm::angle(recorder->turned)), 45.0f, 0.1f);
  EXPECT_NEAR(animator->rootPosition().x, 0.0f, 1e-6f);
}

TEST_F(AnimatorTest, BehavioursRunOnEveryUpdateOfTheirStateWithTheirOwnCopy) {
  UpdateLog updates;
  g_updates = &updates;
  UpdateCounter& prototype = controller->states[1].AddBehaviour<UpdateCounter>();
  Animator* first = MakeModel("First");
  Animator* second = MakeModel("Second");

  first->CrossFade("Attack", 0.24f);
  second->CrossFade("Attack", 0.24f);
  engine.RunFrames(30);  // 15 steps blending in, 15 as the current state
  first->CrossFade("Guard", 0.24f);
  engine.RunFrames(30);  // 14 steps blending out; gone from the step the blend ends

  EXPECT_EQ(updates.calls[first], 44);
  EXPECT_EQ(updates.calls[second], 60);
  ASSERT_EQ(updates.copies[first].size(), 1u);
  ASSERT_EQ(updates.copies[second].size(), 1u);
  EXPECT_NE(*updates.copies[first].begin(), *updates.copies[second].begin());
  EXPECT_FALSE(updates.copies[first].count(&prototype));
  g_updates = nullptr;
}

TEST_F(AnimatorTest, ABlendCutShortStartsFromThePoseShownAndAnUnshownOneLeavesNoTrace) {
  Animator* animator = MakeModel();
  engine.RunFrames(1);
  animator->CrossFade("Attack", 0.5f);
  engine.RunFrames(15);  // half way: 45 degrees
  float shown = SpineYaw(animator);
  ASSERT_NEAR(shown, 45.0f, 0.5f);

  animator->CrossFade("Guard", 0.5f);
  engine.Step();
  EXPECT_NEAR(SpineYaw(animator), shown - 135.0f / 30.0f, 0.5f);  // no jump
  EXPECT_TRUE(animator->CurrentState(0).Is("Attack"));
  EXPECT_TRUE(animator->NextState(0).Is("Guard"));

  // A fade into the state already being faded into goes on; it does not restart.
  animator->CrossFade("Guard", 0.5f);
  engine.RunFrames(29);
  EXPECT_TRUE(animator->CurrentState(0).Is("Guard"));
  EXPECT_NEAR(SpineYaw(animator), -90.0f, 0.01f);

  // Two fades asked for in one frame: only the second plays, the first never sounds.
  recorder->heard.clear();
  animator->SetFloatParameter("attackSpeed", 3.0f);
  animator->CrossFade("Attack", 0.25f);
  animator->CrossFade("Idle", 0.25f);
  engine.RunFrames(60);
  EXPECT_TRUE(animator->CurrentState(0).Is("Idle"));
  for (auto& heard : recorder->heard) EXPECT_NE(heard.message, "OnAnimAttack");
}

TEST_F(AnimatorTest, ParametersAndStatesByNameWarnWhenUnknown) {
  Animator* animator = MakeModel();
  EXPECT_FLOAT_EQ(animator->floatParameter("attackSpeed"), 1.0f);
  animator->SetIntParameter("attackId", 2);
  EXPECT_EQ(animator->intParameter("attackId"), 2);

  LogCapture log;
  animator->SetFloatParameter("attackId", 3.0f);  // wrong kind
  animator->SetFloatParameter("missing", 1.0f);
  EXPECT_EQ(animator->intParameter("attackId"), 2);
  animator->CrossFade("Nowhere", 0.25f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains("Animator.CrossFade(notFoundState=Nowhere)"));
  EXPECT_TRUE(animator->CurrentState(0).Is("Idle"));
  EXPECT_FALSE(animator->IsInTransition(0));

  EXPECT_EQ(animator->GetBone(HumanBone::RightHand)->name(), "RightHand");
  EXPECT_EQ(animator->GetBone(HumanBone::RightFoot), nullptr);
}

TEST_F(AnimatorTest, APartOutsideTheRigFollowsItsBoneFromTheFrameItIsShown) {
  Animator* animator = MakeModel();
  animator->Play("Attack");
  SceneObject* part = CreateObject("Part", animator->sceneObject());
  part->SetOn(false);
  auto* follower = part->Attach<BoneFollower>();
  follower->bone = animator->FindBone("Spine");
  follower->localOffset = glm::vec3(0, 0, 0.1f);
  engine.Step();

  part->SetOn(true);
  EXPECT_NEAR(YawOf(part->rotation()), 90.0f, 0.01f);
  EXPECT_NEAR(part->position().x, 0.1f, 1e-5f);  // 0.1 forward of a spine turned to +x
  animator->CrossFade("Guard", 0.24f);
  engine.RunFrames(15);
  EXPECT_NEAR(YawOf(part->rotation()), -90.0f, 0.01f);
  EXPECT_NEAR(part->position().x, -0.1f, 1e-5f);
}

// Where nothing is drawn the bones take their pose only when asked, and then stand as they
// would have, a blend cut short included.
TEST_F(AnimatorTest, WhereNothingIsDrawnBonesArePosedWhenAskedAsTheyWouldHaveBeen) {
  auto play = [&](tools::EngineHost& e, Animator* animator) {
    std::vector<float> yaws;
    animator->Play("Attack");
    e.RunFrames(3);
    animator->PoseBones();
    yaws.push_back(SpineYaw(animator));
    animator->CrossFade("Guard", 0.24f);
    e.RunFrames(6);
    animator->CrossFade("Idle", 0.24f);  // cut short half way
    e.RunFrames(5);
    animator->PoseBones();
    yaws.push_back(SpineYaw(animator));
    return yaws;
  };
  std::vector<float> drawn = play(engine, MakeModel());

  EngineConfig config = test::MemoryEngine();
  config.framesDrawn = false;
  tools::EngineHost undrawn(config);
  Animator* animator = MakeModel();
  animator->Play("Attack");
  undrawn.RunFrames(2);
  EXPECT_NEAR(SpineYaw(animator), 0.0f, 0.01f);  // still at rest
  std::vector<float> asked = play(undrawn, animator);
  ASSERT_EQ(asked.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(asked[i], drawn[i], 0.01f) << i;
  EXPECT_NEAR(drawn[0], 90.0f, 0.01f);

  // A follower the game reads asks for the pose itself.
  SceneObject* shield = CreateObject("Shield", animator->sceneObject());
  auto* follower = shield->Attach<BoneFollower>(animator->FindBone("Spine"));
  follower->followUndrawn = true;
  animator->Play("Guard");
  undrawn.RunFrames(2);
  EXPECT_NEAR(YawOf(shield->rotation()), -90.0f, 0.01f);
}

}  // namespace
