/*
 * Steps the registered animators once in each Animation phase. The system joins the engine's frame
 * on construction and leaves it on destruction. Animators may come and go while a step runs, so
 * removal then only blanks an entry, and the list is compacted after the loop.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>
#include <exception>

#include "platform/animation/animator.h"
#include "platform/engine_calls.h"
#include "platform/time.h"
#include "platform/guarded_call.h"
#include "platform/log.h"

namespace platform {

AnimationSystem::AnimationSystem() : _engine(&AddSystem(FramePhase::Animation, this)) {
}

AnimationSystem::~AnimationSystem() { RemoveSystem(*_engine, this); }

AnimationSystem& AnimationSystem::Current() { return Local<AnimationSystem>(); }

void AnimationSystem::Add(Animator* animator) {
  // Adding an animator twice has no effect; a second entry would step it twice per frame.
  if (std::find(_animators.begin(), _animators.end(), animator) != _animators.end()) return;
  _animators.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  auto it = std::find(_animators.begin(), _animators.end(), animator);
  if (it == _animators.end()) return;
  // Erasing during the loop would shift later entries: removing B from A, B, C while index 1 runs
  // moves C to 1, and the loop would go on to 2 and skip it.
  if (_stepping) {
    *it = nullptr;
    return;
  }
  _animators.erase(it);
}

void AnimationSystem::Step(FramePhase phase) {
  if (phase != FramePhase::Animation) return;
  float deltaTime = EngineClock().deltaTime;
  _stepping = true;
  // Animators enabled by an event handler join in this frame; the size is read each round.
  for (size_t i = 0; i < _animators.size(); ++i) {
    Animator* animator = _animators[i];
    if (!animator) continue;
    GuardedCall([] { return std::string("Animator.Step failed"); }, [&] { animator->Step(deltaTime); });
  }
  _stepping = false;
  // Blanked entries are dropped only now, when no loop index depends on their positions.
  std::erase(_animators, nullptr);
}

}  // namespace platform
