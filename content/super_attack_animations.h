#pragma once
// The clips of every set's super attack (each set makes its own), for the hero who performs
// one and the enemy who takes it, on the fighters' shared rig and controller. Hero clips carry
// a strike event at every blow; root motion moves whoever the choreography carries across the
// mat.
#include "platform/animation/animation_controller.h"

namespace content {

void AddSuperAttackStates(platform::AnimationController& controller);

}  // namespace content
