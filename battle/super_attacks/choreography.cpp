/*
 * Gives the super attack routines null-tolerant helpers and two scope guards, Capture and
 * ShownWhile, whose destructors undo what they began. Objects that may vanish while a routine is
 * suspended are held through Ref and looked up again after the wait. SingleAnimation puts the
 * pieces together: capture, fades, wait, release, completion.
 */
#include "battle/super_attacks/choreography.h"

#include "battle/fighters/animation_extension.h"
#include "model/haptic_pulses.h"
#include "platform/haptics.h"

namespace Client::Characters::SuperAttacks::Choreography {

namespace {
const glm::vec3 kChest{0.0f, 1.3f, 0.0f};
}  // namespace

void FadeTo(platform::Animator* animator, std::string_view state) {
  if (animator) animator->CrossFade(state, kFade);
}

void SetRootMotion(platform::Animator* animator, bool on) {
  if (animator) animator->followRootMotion = on;
}

// WaitAnimationComplete returns true while there is still something to wait for. The Ref is read
// again each frame, so an animator destroyed meanwhile ends the wait instead of being touched.
platform::Routine WaitAnimationEnds(platform::Ref<platform::Animator> animator, std::string_view state) {
  while (platform::Animator* a = animator.get()) {
    if (!AnimationExtension::WaitAnimationComplete(*a, state)) co_return;
    co_await platform::Wait::NextFrame();
  }
}

void Hit(ISuperAttackTarget* target, int damage) {
  platform::SceneObject* object = target ? target->sceneObject() : nullptr;
  IDamageHandler* handler = object ? object->Get<IDamageHandler>() : nullptr;
  if (!handler) return;
  handler->TakeDamage(damage);
  platform::Haptics::Get().Pulse(HapticPulses::kSuperBlow);
}

// A root at (2, 0, 5) gives (2, 1.3, 5); with no target or animator the result is (0, 1.3, 0).
glm::vec3 TargetChest(ISuperAttackTarget* target) {
  platform::Animator* animator = target ? target->animator() : nullptr;
  return (animator ? animator->rootPosition() : glm::vec3(0.0f)) + kChest;
}

glm::vec3 BonePosition(platform::Animator* animator, platform::HumanBone bone) {
  if (!animator) return glm::vec3(0.0f);
  // The bones are posed first, so the position read below belongs to the current pose.
  animator->PoseBones();
  platform::SceneObject* object = animator->GetBone(bone);
  return object ? object->position() : animator->rootPosition();
}

Capture::Capture(platform::Animator* hero, ISuperAttackTarget* target)
    : _hero(hero), _target(target), _targetObject(target ? target->sceneObject() : nullptr) {
  // Goes through target(), so a target without a scene object is not begun, and Release will not
  // end it either.
  if (ISuperAttackTarget* captured = this->target()) captured->Begin();
}

Capture::~Capture() {
  if (!_released) Release(false);
}

platform::Animator* Capture::targetAnimator() const {
  ISuperAttackTarget* captured = target();
  return captured ? captured->animator() : nullptr;
}

void Capture::Release(bool needDieAnimUpdate) {
  if (_released) return;
  // Set before End(), so a second call, a nested one or the destructor does nothing more.
  _released = true;
  SetRootMotion(_hero.get(), false);
  SetRootMotion(targetAnimator(), false);
  if (ISuperAttackTarget* captured = target()) captured->End(needDieAnimUpdate);
}

ShownWhile::ShownWhile(platform::SceneObject* object) : _object(object) {
  if (object) object->SetOn(true);
}

// Switches off whatever the state was before: an object already on ends up off.
ShownWhile::~ShownWhile() {
  if (platform::SceneObject* object = _object.get()) object->SetOn(false);
}

void ShowOnce(platform::SceneObject* object) { ShownWhile shown(object); }

platform::Routine SingleAnimation(platform::Animator* hero, platform::SceneObject* rootMotionBlocker,
                                  ISuperAttackTarget* target, std::string_view heroState, std::string_view targetState,
                                  std::function<void()> onComplete) {
  platform::Ref<platform::Animator> heroRef(hero);
  Capture capture(hero, target);
  SetRootMotion(hero, true);
  FadeTo(hero, heroState);
  SetRootMotion(capture.targetAnimator(), true);
  FadeTo(capture.targetAnimator(), targetState);
  // Declared after the capture, so a routine destroyed midway hides the blocker before the target
  // is released, the same order as the normal ending.
  std::optional<ShownWhile> blocker;
  if (rootMotionBlocker) blocker.emplace(rootMotionBlocker);
  co_await platform::Wait::NextFrame();

  co_await WaitAnimationEnds(heroRef, heroState);

  blocker.reset();
  capture.Release(false);
  // Called last, when the target is already back in the battle; a routine stopped early does not
  // reach it.
  if (onComplete) onComplete();
}

}  // namespace Client::Characters::SuperAttacks::Choreography
