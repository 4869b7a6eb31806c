#include "battle/super_attacks/super_man_sa.h"

#include <optional>

#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void SuperMan_SA::Awake2(IInjector& injector) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  _targetProvider = injector.GetInternalLink<ITargetProvider>();
}

void SuperMan_SA::Enter() {
  platform::Ref<SuperAttack> self(this);
  auto onComplete = [self] {
    if (SuperAttack* attack = self.get()) attack->setIsComplete(true);
  };
  _routineInvoker->StartRoutine(SuperMan_SuperAttack(_view, _targetProvider->Get(), _damage, onComplete));
}

platform::Routine SuperMan_SA::SuperMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target, int damage,
                                                    std::function<void()> onComplete) {
  platform::Ref<CharacterView> view(selfView);
  platform::Ref<platform::Animator> hero(selfView ? selfView->animator() : nullptr);
  Capture capture(hero.get(), target);
  SetRootMotion(hero.get(), true);
  FadeTo(hero.get(), "SuperMan_SA_Attack");
  co_await platform::Wait::Seconds(0.3f);

  std::optional<ShownWhile> laser;
  if (CharacterView* v = view.get()) laser.emplace(v->FindOptionalObject(kLaser));
  SetRootMotion(capture.targetAnimator(), true);
  FadeTo(capture.targetAnimator(), "SuperMan_SA_Hit");
  co_await platform::Wait::Seconds(1.0f);

  Hit(capture.target(), damage);
  co_await platform::Wait::NextFrame();

  co_await WaitAnimationEnds(hero, "SuperMan_SA_Attack");

  SetRootMotion(hero.get(), false);
  SetRootMotion(capture.targetAnimator(), false);
  laser.reset();
  capture.Release(true);
  if (onComplete) onComplete();
}

}  // namespace Client::Characters::SuperAttacks
