/*
 * Returns true while a caller should keep waiting: until layer 0's current state is animName, at
 * least 95 percent played.
 */
#include "battle/animation_extension.h"

namespace Client::Characters::AnimationExtension {

bool WaitAnimationComplete(const platform::Animator& animator, std::string_view animName) {
  platform::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
  if (current.normalizedTime < 0.95f) return true;
  return !current.IsName(animName);
}

}  // namespace Client::Characters::AnimationExtension
