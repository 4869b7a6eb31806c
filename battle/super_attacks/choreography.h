#pragma once
// What the heroes' super attack routines share: fades, root motion switches, waits for the
// hero's animation, hits on the captured target, and the capture itself, which releases the
// target even when the routine is stopped early (its captor switched off or gone).
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string_view>

#include "battle/fighters/fighter_interfaces.h"
#include "platform/animation/animator.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

namespace Client::Characters::SuperAttacks::Choreography {

inline constexpr float kFade = 0.25f;

void FadeTo(platform::Animator* animator, std::string_view state);
void SetRootMotion(platform::Animator* animator, bool on);
// Tested now, then once a frame, until `state` of the hero's animator has nearly ended.
platform::Routine WaitAnimationEnds(platform::Ref<platform::Animator> animator, std::string_view state);
// The damage handler on the target's object takes `damage`, and the player feels the blow;
// none, no hit.
void Hit(ISuperAttackTarget* target, int damage);
// Where a hit effect goes on the target: its animation root raised to the chest.
glm::vec3 TargetChest(ISuperAttackTarget* target);
// A bone's world position, or the animated object's when the rig has no such bone.
glm::vec3 BonePosition(platform::Animator* animator, platform::HumanBone bone);

// Holds the target from Begin() to its release. Destroyed unreleased (the routine stopped),
// it switches both fighters' root motion off and gives the target back to the battle.
class Capture {
 public:
  Capture(platform::Animator* hero, ISuperAttackTarget* target);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  ISuperAttackTarget* target() const { return _targetObject ? _target : nullptr; }
  platform::Animator* targetAnimator() const;
  // Both fighters' root motion off, then End(needDieAnimUpdate) on the target.
  void Release(bool needDieAnimUpdate);

 private:
  platform::Ref<platform::Animator> _hero;
  ISuperAttackTarget* _target;
  platform::Ref<platform::SceneObject> _targetObject;
  bool _released = false;
};

// Switches an object on for as long as it lives (the root-motion blocker, the laser).
class ShownWhile {
 public:
  explicit ShownWhile(platform::SceneObject* object);
  ~ShownWhile();
  ShownWhile(const ShownWhile&) = delete;
  ShownWhile& operator=(const ShownWhile&) = delete;

 private:
  platform::Ref<platform::SceneObject> _object;
};

// Switches the object on and off again before the fight: its first showing then makes nothing.
void ShowOnce(platform::SceneObject* object);

// The choreography of a hero with one animation: the hero plays `heroState` and the target
// `targetState`, both moved by their animation, until the hero's animation ends; the
// blocker, when there is one, is on meanwhile. State names must outlive the routine.
platform::Routine SingleAnimation(platform::Animator* hero, platform::SceneObject* rootMotionBlocker,
                                  ISuperAttackTarget* target, std::string_view heroState, std::string_view targetState,
                                  std::function<void()> onComplete);

}  // namespace Client::Characters::SuperAttacks::Choreography
