/*
 * Plays one clip on the hero and one on the target through SingleAnimation, while the strike
 * events deal the damage on their own.
 */
#include "battle/super_attacks/flash_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Flash_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _fxService = injector.GetExternalLink<FxService>();
}

void Flash_SA::Enter() {
  _routineInvoker->StartRoutine(Flash_SuperAttack(_view, _target->Get(), CompletionCallback()));
}

// The target is fetched once per event, so the effect and the hit concern the same one.
void Flash_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  Strike(Fx::kYellowHit, TargetChest(target), target);
}

platform::Routine Flash_SA::Flash_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                              std::function<void()> onComplete) {
  // With no view the animator is null, so the wait ends at once and completion still follows.
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "Flash_SA_Attack", "Flash_SA_Hurt",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
