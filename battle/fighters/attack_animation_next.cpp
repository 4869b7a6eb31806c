/*
 * Chains attack states by checking on each step how much of the clip is left and, within its last
 * _exitTime seconds, storing a new attack id in the animator and blending to that attack.
 */
#include "battle/fighters/attack_animation_next.h"

#include <string>

#include "battle/fighters/fighter_names.h"
#include "platform/animation/animator.h"
#include "platform/random.h"

namespace Client::Smb {

void AttackAnimationNext::OnStateStep(platform::Animator& animator, const platform::PlaybackState& stateInfo,
                                        int layerIndex) {
  // Steps arriving during a blend must not draw yet another attack.
  if (animator.IsInTransition(layerIndex)) return;
  float elapsed = stateInfo.length * stateInfo.progress;
  if (elapsed < stateInfo.length - _exitTime) return;

  // The offset is 1 or 2, so modulo 3 it cannot give the current id: from 2 it leads to 0 or 1.
  int next = (animator.intParameter(Anim::kAttackId) + platform::Random::Range(1, Anim::kAttackCount)) % Anim::kAttackCount;
  animator.SetIntParameter(Anim::kAttackId, next);
  float attackSpeed = animator.floatParameter(Anim::kAttackSpeed);
  // A speed that is not positive would make the blend endless; blend at speed 1 then.
  if (!(attackSpeed > 0.0f)) attackSpeed = 1.0f;
  animator.CrossFade(Anim::AttackState(next), 0.2f / attackSpeed);
}

}  // namespace Client::Smb
