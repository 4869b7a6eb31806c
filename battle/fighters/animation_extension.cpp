#include "battle/fighters/animation_extension.h"

namespace Client::Characters::AnimationExtension {

bool WaitAnimationComplete(const platform::Animator& animator, std::string_view animName) {
  platform::PlaybackState current = animator.CurrentState(0);
  if (current.progress < 0.95f) return true;
  return !current.IsName(animName);
}

}  // namespace Client::Characters::AnimationExtension
