/*
 * Builds coroutines that move, turn, scale or hop a scene object a little each frame. Each
 * duration-based operation packs two callables, one reading the start value and one writing the
 * blend, and hands them to RunTimed, which keeps the clock, the easing and the completion call.
 * MoveWithPath runs its own loop, since its length follows from speed and distance instead of a
 * duration. Both loops recheck their object reference after each wait, because the object may be
 * destroyed while the routine is suspended.
 */
#include "framework/tweener.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/object.h"
#include "platform/scene_object.h"
#include "platform/time.h"

namespace Vantel {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kPathPointReached = 0.05f;

// One duration-based motion: `read` gives the start value at the first step, `apply` writes
// the blend from it for eased factor e and plain time t. Ends without touching the object
// once it is gone. The start value and both callables live in the routine's frame: no heap.
template <class Read, class Apply>
platform::Routine RunTimed(platform::Ref<platform::SceneObject> object, float duration, Tweener::EaseMethod ease,
                           Read read, Apply apply, Tweener::Callback onComplete) {
  // Must come before read(), which dereferences a raw pointer to the same object.
  if (!object) co_return;
  // Taken once, so every later step blends from this fixed value and overwrites whatever else
  // changed it in between.
  const auto start = read();
  // NaN or infinity would never end and blend with NaN: such a duration counts as 0.
  if (!std::isfinite(duration) || duration <= 0.0f) {
    // No time to spread the motion over: the goal, without an arc.
    apply(start, 1.0f, 0.0f);
    if (onComplete) onComplete();
    co_return;
  }
  float time = 0.0f;
  while (true) {
    if (!object) co_return;
    // Tested before the clock advances, so completion comes one pass after time went past 1. Steps
    // of 0.4 give 0.4, 0.8 and 1.2, and the fourth pass calls onComplete.
    if (time > 1.0f) {
      if (onComplete) onComplete();
      co_return;
    }
    time += platform::GameTime::delta() / duration;
    // Linear easing returns time unchanged, so the clamp is what stops a linear move from
    // overshooting its goal on the last step.
    float e = std::clamp(Tweener::EaseFunction(ease, time), 0.0f, 1.0f);
    apply(start, e, time);
    co_await platform::Wait::NextFrame();
  }
}

// Upward offset of a hop: 0 at t = 0, the full height at t = 0.5 and about 0 again at t = 1.
glm::vec3 Arc(float t, float height) { return glm::vec3(0.0f, std::sin(kPi * t) * height, 0.0f); }

}  // namespace

// Two parabolas that meet at 0.5: an input of 0.25 gives 0.125, and 0.75 gives 0.875.
float Tweener::InOutQuad(float value) {
  float v = 2.0f * value;
  if (v < 1.0f) return 0.5f * v * v;
  float u = v - 1.0f;
  return -0.5f * (u * (u - 2.0f) - 1.0f);
}

float Tweener::EaseFunction(EaseMethod method, float value) {
  return method == EaseMethod::InOutQuad ? InOutQuad(value) : value;
}

platform::Routine Tweener::ScaleTo(platform::SceneObject* transform, glm::vec3 scale, float duration,
                                   Callback onComplete) {
  // The callables capture the raw pointer. That holds only because RunTimed tests its own
  // reference before it calls them, with no wait in between.
  auto read = [=] { return transform->localScale(); };
  auto apply = [=](const auto& from, float e, float) { transform->setLocalScale(glm::mix(from, scale, e)); };
  return RunTimed(transform, duration, EaseMethod::InOutQuad, read, apply, std::move(onComplete));
}

platform::Routine Tweener::RotateTo(platform::SceneObject* transform, glm::quat targetRotation, float duration,
                                    Callback onComplete) {
  auto read = [=] { return transform->rotation(); };
  auto apply = [=](const auto& startRotation, float e, float) {
    // Normalised linear blend, along the shorter way round.
    glm::quat goal = glm::dot(startRotation, targetRotation) < 0.0f ? -targetRotation : targetRotation;
    // glm::lerp expects a factor from 0 to 1, which the clamp in RunTimed provides. A blend of two
    // different unit quaternions is shorter than 1, hence the normalising.
    transform->setRotation(glm::normalize(glm::lerp(startRotation, goal, e)));
  };
  return RunTimed(transform, duration, EaseMethod::InOutQuad, read, apply, std::move(onComplete));
}

platform::Routine Tweener::JumpToPointTween(platform::SceneObject* transform, glm::vec3 target, float height,
                                            float duration, Callback onComplete) {
  auto read = [=] { return transform->position(); };
  // The eased factor drives the way to the target while plain time drives the arc, so the hop
  // peaks at half the duration.
  auto apply = [=](const auto& startPosition, float e, float t) {
    transform->setPosition(glm::mix(startPosition, target, e) + Arc(t, height));
  };
  return RunTimed(transform, duration, EaseMethod::InOutQuad, read, apply, std::move(onComplete));
}

platform::Routine Tweener::JumpToTransformTween(platform::SceneObject* transform, platform::SceneObject* target,
                                                glm::vec3 targetOffset, float height, float duration,
                                                Callback onComplete) {
  // Held as a reference because RunTimed watches only the moved object, and the target may be
  // destroyed during the hop.
  platform::Ref<platform::SceneObject> goal(target);
  auto read = [=] { return transform->position(); };
  auto apply = [=](const auto& startPosition, float e, float t) {
    // The offset is in the target's local space and is converted again at each step, so the goal
    // follows a target that moves or turns.
    glm::vec3 g = goal ? goal->LocalToWorldPoint(targetOffset) : transform->position();
    transform->setPosition(glm::mix(startPosition, g, e) + Arc(t, height));
  };
  return RunTimed(transform, duration, EaseMethod::InOutQuad, read, apply, std::move(onComplete));
}

platform::Routine Tweener::MoveToTransformTween(platform::SceneObject* transform, platform::SceneObject* target,
                                                glm::vec3 targetOffset, float duration, Callback onComplete) {
  platform::Ref<platform::SceneObject> goal(target);
  auto read = [=] { return transform->position(); };
  auto apply = [=](const auto& startPosition, float e, float) {
    // With a null target from the outset, the blend runs from the start position to itself: the
    // object stays put unless something else moves it, and the duration still elapses.
    glm::vec3 g = goal ? goal->LocalToWorldPoint(targetOffset) : transform->position();
    transform->setPosition(glm::mix(startPosition, g, e));
  };
  return RunTimed(transform, duration, EaseMethod::InOutQuad, read, apply, std::move(onComplete));
}

platform::Routine Tweener::MoveToPoint(platform::SceneObject* transform, glm::vec3 point, float duration,
                                       EaseMethod easeMethod, Callback onComplete) {
  auto read = [=] { return transform->position(); };
  auto apply = [=](const auto& startPosition, float e, float) {
    transform->setPosition(glm::mix(startPosition, point, e));
  };
  return RunTimed(transform, duration, easeMethod, read, apply, std::move(onComplete));
}

platform::Routine Tweener::MoveWithPath(platform::SceneObject* transform, const std::vector<glm::vec3>& path,
                                        float speed, Callback onComplete) {
  platform::Ref<platform::SceneObject> object(transform);
  if (!object) co_return;
  // Tracked here and not read back from the object, so a move made by other code is overwritten at
  // the next step.
  glm::vec3 position = transform->position();
  size_t pointId = 0;
  while (true) {
    if (!object) co_return;
    // An empty path completes at once without moving the object.
    if (pointId >= path.size()) {
      if (onComplete) onComplete();
      co_return;
    }
    glm::vec3 goal = path[pointId];
    glm::vec3 toGoal = goal - position;
    float distance = glm::length(toGoal);
    float step = platform::GameTime::delta() * speed;
    // A step that would reach the point lands on it, and the leftover is dropped: with a step of
    // 0.5 and a point 0.2 away, the other 0.3 is lost. At most one point is passed per frame.
    position = distance <= step || distance == 0.0f ? goal : position + toGoal / distance * step;
    transform->setPosition(position);
    // Being near is enough, so the routine can finish just under 0.05 short of the last point.
    if (glm::distance(position, goal) < kPathPointReached) ++pointId;
    co_await platform::Wait::NextFrame();
  }
}

}  // namespace Vantel
