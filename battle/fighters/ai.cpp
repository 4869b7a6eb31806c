/*
 * Drives a fighter through three states. Tick turns it toward the target, then runs the current
 * state's step: Move walks until the target is near and goes to Attack, Attack falls to Idle once
 * attacking is forbidden, and Idle returns to Move when it is allowed again. SetState makes each
 * change and starts the matching animation.
 */
#include "battle/fighters/ai.h"

#include "battle/fighters/animation_extension.h"
#include "battle/fighters/fighter_body.h"
#include "battle/fighters/fighter_names.h"
#include "platform/time.h"

namespace Client::Characters {

namespace {
constexpr float kFade = 0.25f;
constexpr float kSnapFade = 0.05f;  // the blend into the blow when the attack opens at it

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}
}  // namespace

void Ai::Bind(IInjector& injector) {
  _aiCanAttack = injector.GetInternalLink<SharedObjectNs::BaseVariables::BoolVariable>(Links::kAiCanAttack);
}

void Ai::Init(platform::Animator* animator, platform::SceneObject* target, platform::SceneObject* transform,
              platform::CharacterMover* characterCollider) {
  _animator.reset(animator);
  _target.reset(target);
  _transform.reset(transform);
  _characterCollider.reset(characterCollider);
}

void Ai::Enter() { SetState(State::Move); }

void Ai::SetState(State state) {
  switch (state) {
    case State::Move: CrossFade(Anim::kWalk); break;
    case State::Attack: OpenAttack(); break;
    case State::Idle: CrossFade(Anim::kFightingIdle); break;
  }
  _state = state;
}

void Ai::CrossFade(const char* stateName) {
  if (platform::Animator* animator = _animator.get()) animator->CrossFade(stateName, kFade);
}

void Ai::OpenAttack() {
  platform::Animator* animator = _animator.get();
  if (!animator) return;
  // Without permission the attack is only entered to drop to idle: no blow then.
  if (!_openAtBlow || !CanAttack()) {
    animator->CrossFade(Anim::kFirstAttack, kFade);
    return;
  }
  float blow = AnimationExtension::EventTime(*animator, Anim::kFirstAttack, Anim::kOnAnimAttack);
  animator->CrossFade(Anim::kFirstAttack, kSnapFade, blow);
}

void Ai::Tick() {
  Rotate();
  switch (_state) {
    case State::Move:
      MoveStep();
      break;
    case State::Attack:
      // A fighter that reaches its target without permission still enters Attack; this drops it to
      // Idle on the next Tick.
      if (!CanAttack()) SetState(State::Idle);
      break;
    case State::Idle:
      // Goes back through Move, not straight to Attack, so the distance is tested afresh in case
      // the target has moved away.
      if (CanAttack()) SetState(State::Move);
      break;
  }
}

void Ai::Rotate() {
  platform::SceneObject* self = _transform.get();
  platform::SceneObject* target = _target.get();
  if (!self || !target) return;
  glm::vec3 direction = Flat(target->position() - self->position());
  if (glm::length(direction) < 1e-6f) return;
  glm::quat look = platform::LookAlong(direction, glm::vec3(0, 1, 0));
  // The last argument caps the turn for this frame: at 180 degrees per second and a 0.02 s step,
  // 3.6 degrees.
  self->setRotation(platform::TurnToward(self->rotation(), look, _rotateSpeed * platform::GameTime::delta()));
}

// Walk first, then test the distance, in the same frame.
void Ai::MoveStep() {
  platform::SceneObject* self = _transform.get();
  platform::SceneObject* target = _target.get();
  if (!self || !target) return;
  glm::vec3 direction = Flat(target->position() - self->position());
  // Normalizing a zero vector would divide by zero, so a fighter standing on its target keeps the
  // tiny vector and hardly moves.
  if (glm::length(direction) > 1e-6f) direction = glm::normalize(direction);
  MoveFighter(*self, _characterCollider.get(), direction * _moveSpeed * platform::GameTime::delta());
  // Measured in three dimensions, so height counts here though the walk direction ignores it.
  if (glm::distance(self->position(), target->position()) < _attackDistance) SetState(State::Attack);
}

}  // namespace Client::Characters
