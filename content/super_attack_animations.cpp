/*
 * Passes one controller to each hero set in kHeroSets, so that every set adds its own clips.
 */
#include "content/super_attack_animations.h"

#include "content/hero_sets/hero_set.h"

namespace content {

void AddSuperAttackStates(platform::AnimationController& controller) {
  for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets)
    HeroSetOf(set.type).AddClips(controller);
}

}  // namespace content
