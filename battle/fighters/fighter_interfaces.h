#pragma once
// What the two fighters expose to each other, to super attacks and to their overlays.
#include "platform/routine.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

namespace Client::Characters {

// What a super attack takes over: the enemy, captured for the length of the choreography.
class ISuperAttackTarget {
 public:
  virtual ~ISuperAttackTarget() = default;
  // The target's animation controller, which the super attack drives.
  virtual platform::Animator* animator() const = 0;
  // The target stops its own battle logic and is captured.
  virtual void Begin() = 0;
  // Back to battle, or death when its health is zero; false skips the death cross-fade.
  virtual void End(bool needDieAnimUpdate) = 0;
  // The target's root object, which carries its IDamageHandler.
  virtual platform::SceneObject* sceneObject() const = 0;
};

class ILife {
 public:
  virtual ~ILife() = default;
  virtual bool isAlive() const = 0;
};

class IDamageHandler {
 public:
  virtual ~IDamageHandler() = default;
  virtual void TakeDamage(int amount) = 0;
};

class ICharacterStateProvider {
 public:
  virtual ~ICharacterStateProvider() = default;
  virtual bool isBattle() const = 0;
  virtual bool isSuperAttack() const = 0;
};

class IRoutineInvoker {
 public:
  virtual ~IRoutineInvoker() = default;
  // Starts a timed routine owned by the implementing component.
  virtual platform::RoutineHandle StartRoutine(platform::Routine routine) = 0;
};

class ITargetProvider {
 public:
  virtual ~ITargetProvider() = default;
  virtual ISuperAttackTarget* Get() = 0;
};

}  // namespace Client::Characters
