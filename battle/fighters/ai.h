#pragma once
// A fighter's motion-and-attack controller: turns toward the target, walks into striking
// distance, then lets the attack animations chain; pauses them while "ai-can-attack" is false.
#include "framework/base_variables.h"
#include "framework/behaviour.h"
#include "platform/animation/animator.h"
#include "platform/animation/character_mover.h"

namespace Client::Characters {

class Ai : public Vantel::Behaviour {
 public:
  enum class State { Move = 0, Attack = 1, Idle = 2 };

  // Configured per fighter.
  float _attackDistance = 1.5f;
  float _rotateSpeed = 180.0f;  // degrees per second
  float _moveSpeed = 1.5f;      // units per second
  // The hero's: an attack it may strike, after walking in or a pause, opens at the first
  // attack's blow over a snap blend, so a tap lands at once instead of after the wind-up.
  bool _openAtBlow = false;

  void Bind(IInjector& injector) override;
  void Init(platform::Animator* animator, platform::SceneObject* target, platform::SceneObject* transform,
            platform::CharacterMover* characterCollider);
  void SetState(State state);
  State state() const { return _state; }

 protected:
  void Enter() override;
  // The frame step: the turn, then the step of the current state.
  void Tick() override;

 private:
  void Rotate();
  void MoveStep();
  bool CanAttack() const { return _aiCanAttack && _aiCanAttack->value; }
  void CrossFade(const char* stateName);
  void OpenAttack();

  platform::Ref<platform::Animator> _animator;
  platform::Ref<platform::SceneObject> _target;
  platform::Ref<platform::SceneObject> _transform;
  platform::Ref<platform::CharacterMover> _characterCollider;
  SharedObjectNs::BaseVariables::BoolVariable* _aiCanAttack = nullptr;
  State _state = State::Move;
};

}  // namespace Client::Characters
