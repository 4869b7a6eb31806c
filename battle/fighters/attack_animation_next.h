#pragma once
// Attached to the attack states: near the end of each attack it blends into another attack,
// in a random order that never repeats the same one twice in a row.
#include "platform/animation/state_hook.h"

namespace Client::Smb {

class AttackAnimationNext : public platform::StateHook {
 public:
  float _exitTime = 0.2f;  // seconds before the end of the clip at which the next attack starts

  void OnStateStep(platform::Animator& animator, const platform::PlaybackState& stateInfo,
                     int layerIndex) override;
};

}  // namespace Client::Smb
