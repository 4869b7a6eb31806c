#pragma once
// What the two fighters expose to each other, to super attacks and to their overlays.
#include "platform/routine.h"

namespace Client::Characters {

class ISuperAttackTarget;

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
