/*
 * Checks the tween routines step by step on an engine whose frames last a quarter of a second, so
 * each expected position can be worked out by hand. Starting a routine already runs its first
 * step, and each engine frame runs one more; a test therefore sees time 0.25 straight after the
 * start. Tests either collect positions until the callback stores the frame number, or run a fixed
 * number of frames and look at the object. The callback comes one frame after the last write,
 * except where there is no time or path to cover.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/tweener.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;
using Vantel::Tweener;

namespace {

// Quarter-second frames, so a one-second tween takes four steps plus the one past 1.
class TweenerTest : public ::testing::Test {
 protected:
  static EngineConfig QuarterSteps() {
    EngineConfig config = test::MemoryEngine();
    // 0.25 is exact in binary, so four steps add up to exactly 1 and the extra step past it is no
    // rounding effect.
    config.fixedDeltaTime = 0.25f;
    return config;
  }
  TweenerTest() : engine(QuarterSteps()) {
    mover = CreateObject("mover");
    runner = CreateObject("runner")->Attach<Component>();
    engine.RunFrames(1);  // the first step advances by one frame's time
  }
  // Starts the routine and records the x of the mover after the start and after every
  // frame, until `*completedAt` is set (the callback stores `frame` there).
  std::vector<float> Track(Routine routine, const int* completedAt) {
    std::vector<float> xs;
    // Reset before the start, so that a callback running inside StartRoutine would store 0. The
    // caller sets `*completedAt` to a negative value first, or the loop would not run.
    frame = 0;
    runner->StartRoutine(std::move(routine));
    xs.push_back(mover->position().x);
    while (*completedAt < 0 && frame < 20) {
      // Counted before the frame runs, because the callback fires during the frame and stores this
      // number. The limit of 20 ends the loop if the callback never comes.
      ++frame;
      engine.RunFrames(1);
      xs.push_back(mover->position().x);
    }
    return xs;
  }
  int frame = 0;
  tools::EngineHost engine;
  SceneObject* mover;
  // Routines run on this component, which sits on another object than the mover, so a test can
  // destroy the mover without destroying what runs the routine.
  Component* runner;
};

TEST(TweenerCurveTest, InOutQuad) {
  struct Case {
    float x, y;
  };
  // Past 1 the curve turns back down: at 1.25 it gives 1 - (2 - 2.5)² / 2 = 0.875, and at 1.75 it
  // gives 1 - 1.5² / 2 = -0.125, below the start.
  for (Case c : {Case{0, 0}, Case{0.25f, 0.125f}, Case{0.5f, 0.5f}, Case{1, 1}, Case{1.05f, 0.995f}, Case{1.25f, 0.875f}})
    EXPECT_NEAR(Tweener::InOutQuad(c.x), c.y, 1e-5f) << c.x;
  EXPECT_LT(Tweener::InOutQuad(1.75f), 0.0f);
  EXPECT_FLOAT_EQ(Tweener::EaseFunction(Tweener::EaseMethod::Linear, 0.3f), 0.3f);
  // The value 7 gives the same result as Linear: the input comes back unchanged.
  EXPECT_FLOAT_EQ(Tweener::EaseFunction(static_cast<Tweener::EaseMethod>(7), 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Tweener::EaseFunction(Tweener::EaseMethod::InOutQuad, 0.25f), 0.125f);
}

TEST_F(TweenerTest, MoveToPointStepsPastOneBeforeCompleting) {
  // Time 0.25 .. 1.0 exactly, then one write at 1.25 (Linear clamps it to the goal, InOutQuad
  // falls back to 87.5 %), then completion without a write.
  struct Case {
    Tweener::EaseMethod ease;
    // The last entry repeats the one before it, because the completing frame writes nothing.
    std::vector<float> xs;  // after the start and after each frame
  };
  const Case cases[] = {
      {Tweener::EaseMethod::Linear, {2, 4, 6, 8, 8, 8}},
      {Tweener::EaseMethod::InOutQuad, {1, 4, 7, 8, 7, 7}},
  };
  for (const Case& c : cases) {
    mover->setPosition({0, 0, 0});
    int completedAt = -1;
    std::vector<float> xs =
        Track(Tweener::MoveToPoint(mover, {8, 0, 0}, 1.0f, c.ease, [&] { completedAt = frame; }), &completedAt);
    ASSERT_EQ(xs.size(), c.xs.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4f) << "step " << i;
    EXPECT_EQ(completedAt, 5);
  }
}

TEST_F(TweenerTest, NullCallbackIsSkipped) {
  mover->setPosition({0, 0, 0});
  RoutineHandle handle = runner->StartRoutine(Tweener::MoveToPoint(mover, {8, 0, 0}, 1.0f, Tweener::EaseMethod::Linear, nullptr));
  // The start and four frames bring the time to 1.25, the last write; the routine ends only in the
  // fifth frame, with or without a callback.
  engine.RunFrames(4);
  EXPECT_FALSE(handle.done());
  engine.RunFrames(1);
  EXPECT_TRUE(handle.done());
}

TEST_F(TweenerTest, NothingIsTouchedBeforeTheFirstStep) {
  mover->setPosition({1, 0, 0});
  int completedAt = -1;
  Routine routine =
      Tweener::MoveToPoint(mover, {9, 0, 0}, 1.0f, Tweener::EaseMethod::Linear, [&] { completedAt = frame; });
  mover->setPosition({5, 0, 0});  // the start is read when the routine starts, not when built
  std::vector<float> xs = Track(std::move(routine), &completedAt);
  // A quarter of the way from 5 to 9 is 6. Had the start been read when the routine was built, at
  // 1, this would be 3.
  EXPECT_NEAR(xs[0], 6.0f, 1e-4f);
  EXPECT_NEAR(xs.back(), 9.0f, 1e-4f);
}

TEST_F(TweenerTest, DurationWithNoTimeToSpreadOverWritesTheGoalAtOnce) {
  SceneObject* target = CreateObject("target");
  target->setPosition({0, 0, 10});
  // Not a number and infinity would never end and write NaN: they count as 0.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  std::vector<float> durations{0.0f, -1.0f, std::nanf(""), kInfinity, -kInfinity};
  for (float duration : durations) {
    int completed = 0;
    auto done = [&] { ++completed; };
    mover->setPosition({0, 0, 0});
    mover->setLocalScale({1, 1, 1});
    // With such a duration the goal is written and the callback called inside StartRoutine, so no
    // frame is run here and the positions can be compared exactly.
    runner->StartRoutine(Tweener::MoveToPoint(mover, {3, 0, 0}, duration, Tweener::EaseMethod::InOutQuad, done));
    EXPECT_EQ(mover->position(), glm::vec3(3, 0, 0));
    runner->StartRoutine(Tweener::JumpToPointTween(mover, {4, 0, 0}, 2.0f, duration, done));
    EXPECT_EQ(mover->position(), glm::vec3(4, 0, 0));
    runner->StartRoutine(Tweener::JumpToTransformTween(mover, target, {1, 0, 0}, 2.0f, duration, done));
    // The goal is the target's position plus the offset: (0, 0, 10) + (1, 0, 0).
    EXPECT_EQ(mover->position(), glm::vec3(1, 0, 10));
    runner->StartRoutine(Tweener::MoveToTransformTween(mover, target, {0, 2, 0}, duration, done));
    EXPECT_EQ(mover->position(), glm::vec3(0, 2, 10));
    runner->StartRoutine(Tweener::ScaleTo(mover, {2, 2, 2}, duration, done));
    EXPECT_EQ(mover->localScale(), glm::vec3(2, 2, 2));
    glm::quat turn = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    runner->StartRoutine(Tweener::RotateTo(mover, turn, duration, done));
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // better than comparing the parts.
    EXPECT_NEAR(glm::dot(mover->rotation(), turn), 1.0f, 1e-5f);
    EXPECT_EQ(completed, 6) << "duration " << duration;
  }
}

TEST_F(TweenerTest, JumpToTheSamePointHopsStraightUp) {
  mover->setPosition({2, 0, 0});
  std::vector<float> heights;
  // Start and goal coincide, so only the height changes. The start gives t = 0.25 and the three
  // frames give 0.5, 0.75 and 1, with equal heights on both sides of the peak.
  runner->StartRoutine(Tweener::JumpToPointTween(mover, {2, 0, 0}, 3.0f, 1.0f, nullptr));
  heights.push_back(mover->position().y);
  for (int i = 0; i < 3; ++i) {
    engine.RunFrames(1);
    heights.push_back(mover->position().y);
    EXPECT_FLOAT_EQ(mover->position().x, 2.0f);
  }
  EXPECT_NEAR(heights[1], 3.0f, 1e-4f);  // t = 0.5
  EXPECT_NEAR(heights[0], heights[2], 1e-4f);
  EXPECT_NEAR(heights[3], 0.0f, 1e-4f);  // t = 1
}

TEST_F(TweenerTest, MoveToTransformFollowsAMovingTarget) {
  SceneObject* target = CreateObject("target");
  target->setPosition({4, 0, 0});
  runner->StartRoutine(Tweener::MoveToTransformTween(mover, target, {0, 0, 0}, 1.0f, nullptr));
  // The first step has already aimed at x = 4. The goal is read anew on later steps while the
  // starting point stays fixed, so the last write at time 1.25 gives 0.875 * 8 = 7.
  target->setPosition({8, 0, 0});
  engine.RunFrames(5);
  EXPECT_NEAR(mover->position().x, 7.0f, 1e-4f);  // 87.5 % of the way to where the target is now
}

TEST_F(TweenerTest, ScaleAndRotateReachTheirGoals) {
  mover->setLocalScale({1, 1, 1});
  glm::quat goal = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  runner->StartRoutine(Tweener::ScaleTo(mover, {3, 1, 1}, 1.0f, nullptr));
  runner->StartRoutine(Tweener::RotateTo(mover, goal, 0.5f, nullptr));
  engine.RunFrames(1);  // the rotation's time lands on 1 exactly here
  EXPECT_NEAR(glm::dot(mover->rotation(), goal), 1.0f, 1e-5f);
  // Three frames after the start the scale's time is 4 * 0.25 = 1, so it stands on its goal.
  engine.RunFrames(2);
  EXPECT_NEAR(mover->localScale().x, 3.0f, 1e-4f);
}

TEST_F(TweenerTest, MoveWithPathAtConstantSpeed) {
  mover->setPosition({0, 0, 0});
  std::vector<glm::vec3> path{{1, 0, 0}, {1, 0, 1}};
  int completedAt = -1;
  runner->StartRoutine(Tweener::MoveWithPath(mover, path, 2.0f, [&] { completedAt = frame; }));
  std::vector<glm::vec3> positions{mover->position()};
  // Track records x alone, which would miss the second leg: it runs along z while x stays at 1.
  while (completedAt < 0 && frame < 20) {
    ++frame;
    engine.RunFrames(1);
    positions.push_back(mover->position());
  }
  // Half a unit per frame; the last point is reached in frame 3, completion follows in frame 4.
  std::vector<glm::vec3> expected{{0.5f, 0, 0}, {1, 0, 0}, {1, 0, 0.5f}, {1, 0, 1}, {1, 0, 1}};
  ASSERT_EQ(positions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(glm::distance(positions[i], expected[i]), 0.0f, 1e-5f) << i;
  EXPECT_EQ(completedAt, 4);
}

TEST_F(TweenerTest, MoveWithEmptyPathCompletesAtOnce) {
  mover->setPosition({3, 0, 0});
  std::vector<glm::vec3> path;
  bool done = false;
  runner->StartRoutine(Tweener::MoveWithPath(mover, path, 2.0f, [&] { done = true; }));
  // No frame has run: the callback came from within StartRoutine, and the mover was left where it
  // stood.
  EXPECT_TRUE(done);
  EXPECT_EQ(mover->position(), glm::vec3(3, 0, 0));
}

TEST_F(TweenerTest, DestroyedObjectEndsTheRoutineWithoutCompleting) {
  bool done = false;
  RoutineHandle handle =
      runner->StartRoutine(Tweener::MoveToPoint(mover, {8, 0, 0}, 1.0f, Tweener::EaseMethod::Linear, [&] { done = true; }));
  Destroy(mover);
  // Ten frames are twice what this move needs to complete, so an uncalled callback means it was
  // dropped and not merely late.
  engine.RunFrames(10);
  EXPECT_TRUE(handle.done());
  EXPECT_FALSE(done);
}

}  // namespace
