#pragma once
// The animation controller asset both fighters play: their clips, states and parameters.
#include <memory>

#include "content/stance.h"
#include "platform/animation/animation_controller.h"

namespace content {

// Clip times of the blow in each attack, where the "OnAnimAttack" event sits.
inline constexpr float kAttackHitTimes[3] = {0.40f, 0.45f, 0.50f};

// The fighters' guard, the pose most clips start and end in.
Stance Guard();
// The three attacks of the chain (0: straight right, 1: left hook, 2: right front kick).
StanceTrack AttackTrack(int index);

// The shared asset (built once per engine).
std::shared_ptr<const platform::AnimationController> FighterAnimatorController();

// A fresh asset, for tools and tests that look at the clips.
std::shared_ptr<platform::AnimationController> BuildFighterAnimatorController();

}  // namespace content
