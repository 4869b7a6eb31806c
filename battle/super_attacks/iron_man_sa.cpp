#include "battle/super_attacks/iron_man_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void IronMan_SA::Awake2(IInjector& injector) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  _target = injector.GetInternalLink<ITargetProvider>();
  _fxService = injector.GetExternalLink<FxService>();
}

void IronMan_SA::Enter() {
  platform::Ref<SuperAttack> self(this);
  auto onComplete = [self] {
    if (SuperAttack* attack = self.get()) static_cast<IronMan_SA*>(attack)->Complete();
  };
  _routineInvoker->StartRoutine(IronMan_SuperAttack(_view, _target->Get(), onComplete));
}

void IronMan_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  if (_fxService) _fxService->Play(Fx::kYellowHit, BonePosition(_view->animator(), platform::HumanBone::RightHand));
  Hit(target, _damage);
}

platform::Routine IronMan_SA::IronMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                 std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "IronMan_SA_Attack", "IronMan_SA_Hit",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
