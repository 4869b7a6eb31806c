/*
 * Lets SingleAnimation play the paired clips and end the run, while each strike event puts sparks
 * at the hero's hand and damages the target.
 */
#include "battle/super_attacks/spider_man_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void SpiderMan_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _fxService = injector.GetExternalLink<FxService>();
}

void SpiderMan_SA::Enter() {
  _routineInvoker->StartRoutine(SpiderMan_SuperAttack(_view, _target->Get(), CompletionCallback()));
}

// The sparks go where the hand is at this moment, not where the target stands; the target matters
// only for the hit. Awake2 must have run, since both links are used unchecked.
void SpiderMan_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  Strike(Fx::kHitSparks, BonePosition(_view->animator(), platform::HumanBone::RightHand), target);
}

platform::Routine SpiderMan_SA::SpiderMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                                      std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "SpiderMan_SA_Attack", "SpiderMan_SA_Hit",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
