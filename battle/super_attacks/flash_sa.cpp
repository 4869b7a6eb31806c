#include "battle/super_attacks/flash_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Flash_SA::Awake2(IInjector& injector) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  _target = injector.GetInternalLink<ITargetProvider>();
  _fxService = injector.GetExternalLink<FxService>();
}

void Flash_SA::Enter() {
  platform::Ref<SuperAttack> self(this);
  auto onComplete = [self] {
    if (SuperAttack* attack = self.get()) static_cast<Flash_SA*>(attack)->Complete();
  };
  _routineInvoker->StartRoutine(Flash_SuperAttack(_view, _target->Get(), onComplete));
}

void Flash_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  if (_fxService) _fxService->Play(Fx::kYellowHit, TargetChest(target));
  Hit(target, _damage);
}

platform::Routine Flash_SA::Flash_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                 std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "Flash_SA_Attack", "Flash_SA_Hurt",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
