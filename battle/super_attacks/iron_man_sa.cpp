/*
 * Hands the hero's and the target's clips to SingleAnimation, and answers the strike events with
 * an effect at the hero's hand and a hit on the target.
 */
#include "battle/super_attacks/iron_man_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void IronMan_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _fxService = injector.GetExternalLink<FxService>();
}

void IronMan_SA::Enter() {
  _routineInvoker->StartRoutine(IronMan_SuperAttack(_view, _target->Get(), CompletionCallback()));
}

// The hand's position is read at the event itself, so the effect follows the animation. The view
// must have been linked by Awake2 first, as it is used without a null check.
void IronMan_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  Strike(Fx::kYellowHit, BonePosition(_view->animator(), platform::HumanBone::RightHand), target);
}

platform::Routine IronMan_SA::IronMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                                  std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "IronMan_SA_Attack", "IronMan_SA_Hit",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
