/*
 * Answers two questions about an animator without changing it: whether a routine must keep waiting
 * on layer 0, and at what time a named event fires in a state's clip.
 */
#include "battle/fighters/animation_extension.h"

namespace Client::Characters::AnimationExtension {

bool WaitAnimationComplete(const platform::Animator& animator, std::string_view animName) {
  platform::PlaybackState current = animator.CurrentState(0);
  if (current.progress < 0.95f) return true;
  return !current.Is(animName);
}

float EventTime(const platform::Animator& animator, std::string_view stateName, std::string_view eventName) {
  const platform::AnimationController* controller = animator.controller().get();
  // A missing controller and an unknown state both become -1, so the test below covers both before
  // the index is cast to unsigned.
  int state = controller ? controller->FindState(stateName) : -1;
  if (state < 0) return 0.0f;
  const platform::AnimationClip* clip = controller->states[static_cast<size_t>(state)].clip.get();
  if (!clip) return 0.0f;
  for (const platform::AnimationEvent& event : clip->events)
    if (event.function == eventName) return event.time;
  return 0.0f;
}

}  // namespace Client::Characters::AnimationExtension
