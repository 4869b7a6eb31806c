/*
 * Plays a two-stage attack in one routine: a capture clip that runs to its end, then a blow timed
 * by fixed waits. Awake2 gathers the target provider, blocker and effect service that Enter passes
 * on, so it has to run first. The completion callback is the last step, after the blocker's guard
 * and the capture have been let go.
 */
#include "battle/super_attacks/tanos_sa.h"

#include <optional>

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Tanos_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _rootMotionBlocker.reset(injector.GetInternalLink<platform::SceneObject>("root-motion-blocker"));
  _fxService = injector.GetExternalLink<FxService>();
}

// Takes the blocker from the injector, not from the member, so it doesn't rely on Awake2 having
// filled this instance.
void Tanos_SA::Warm(IInjector& injector) const {
  ShowOnce(injector.GetInternalLink<platform::SceneObject>("root-motion-blocker"));
}

void Tanos_SA::Enter() {
  _routineInvoker->StartRoutine(
      Tanos_SuperAttack(_view, _rootMotionBlocker.get(), _target->Get(), _fxService, _damage, CompletionCallback()));
}

platform::Routine Tanos_SA::Tanos_SuperAttack(CharacterView* selfView, platform::SceneObject* rootMotionBlocker,
                                              ISuperAttackTarget* target, FxService* fxService, int damage,
                                              std::function<void()> onComplete) {
  platform::Ref<platform::Animator> hero(selfView ? selfView->animator() : nullptr);
  // Held as a Ref because the effect is played only after several waits; it is checked again
  // there, and the hit lands even without the service.
  platform::Ref<FxService> fx(fxService);
  Capture capture(hero.get(), target);
  SetRootMotion(hero.get(), true);
  FadeTo(hero.get(), "Tanos_SA_Capture");
  std::optional<ShownWhile> blocker;
  // Without a blocker object the optional stays empty and the attack runs the same way.
  if (rootMotionBlocker) blocker.emplace(rootMotionBlocker);
  SetRootMotion(capture.targetAnimator(), true);
  FadeTo(capture.targetAnimator(), "Tanos_SA_Captured");
  co_await platform::Wait::NextFrame();

  co_await WaitAnimationEnds(hero, "Tanos_SA_Capture");
  FadeTo(hero.get(), "Tanos_SA_Blow");
  // The hit comes 0.65 s into the blow and the end 1.2 s later, so completion follows 1.85 s after
  // the capture clip ends, whatever the blow clip's length.
  co_await platform::Wait::Seconds(0.65f);

  FadeTo(capture.targetAnimator(), "Tanos_SA_Hit");
  if (FxService* f = fx.get()) f->Play(Fx::kYellowHit, BonePosition(hero.get(), platform::HumanBone::RightHand));
  Hit(capture.target(), damage);
  co_await platform::Wait::Seconds(1.2f);

  blocker.reset();
  capture.Release(false);
  if (onComplete) onComplete();
}

}  // namespace Client::Characters::SuperAttacks
