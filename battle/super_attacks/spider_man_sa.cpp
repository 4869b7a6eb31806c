#include "battle/super_attacks/spider_man_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void SpiderMan_SA::Awake2(IInjector& injector) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  _target = injector.GetInternalLink<ITargetProvider>();
  _fxService = injector.GetExternalLink<FxService>();
}

void SpiderMan_SA::Enter() {
  platform::Ref<SuperAttack> self(this);
  auto onComplete = [self] {
    if (SuperAttack* attack = self.get()) static_cast<SpiderMan_SA*>(attack)->Complete();
  };
  _routineInvoker->StartRoutine(SpiderMan_SuperAttack(_view, _target->Get(), onComplete));
}

void SpiderMan_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  if (_fxService) _fxService->Play(Fx::kHitSparks, BonePosition(_view->animator(), platform::HumanBone::RightHand));
  Hit(target, _damage);
}

platform::Routine SpiderMan_SA::SpiderMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                 std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "SpiderMan_SA_Attack", "SpiderMan_SA_Hit",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
