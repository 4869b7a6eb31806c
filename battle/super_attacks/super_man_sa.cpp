/*
 * Runs the attack as one timed routine. Awake2 must come before Enter, which calls through the
 * target provider unchecked and starts the routine with the current target and a completion
 * callback. The routine plays a clip on each fighter, lands one hit between its waits, and
 * releases the target before it reports completion.
 */
#include "battle/super_attacks/super_man_sa.h"

#include <optional>

#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void SuperMan_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _targetProvider);
}

void SuperMan_SA::Enter() {
  _routineInvoker->StartRoutine(SuperMan_SuperAttack(_view, _targetProvider->Get(), _damage, CompletionCallback()));
}

platform::Routine SuperMan_SA::SuperMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target, int damage,
                                                    std::function<void()> onComplete) {
  platform::Ref<CharacterView> view(selfView);
  platform::Ref<platform::Animator> hero(selfView ? selfView->animator() : nullptr);
  Capture capture(hero.get(), target);
  SetRootMotion(hero.get(), true);
  FadeTo(hero.get(), "SuperMan_SA_Attack");
  co_await platform::Wait::Seconds(0.3f);

  // The optional lets the beams start only after the 0.3 s wind-up and end at the reset below,
  // ahead of the release.
  std::optional<ShownWhile> laser;
  if (CharacterView* v = view.get()) laser.emplace(v->FindOptionalObject(kLaser));
  SetRootMotion(capture.targetAnimator(), true);
  FadeTo(capture.targetAnimator(), "SuperMan_SA_Hit");
  co_await platform::Wait::Seconds(1.0f);

  Hit(capture.target(), damage);
  co_await platform::Wait::NextFrame();

  co_await WaitAnimationEnds(hero, "SuperMan_SA_Attack");

  laser.reset();
  capture.Release(true);
  if (onComplete) onComplete();
}

}  // namespace Client::Characters::SuperAttacks
