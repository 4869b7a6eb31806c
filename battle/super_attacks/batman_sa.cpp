#include "battle/super_attacks/batman_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Batman_SA::Awake2(IInjector& injector) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  _target = injector.GetInternalLink<ITargetProvider>();
  _fxService = injector.GetExternalLink<FxService>();
}

void Batman_SA::Enter() {
  platform::Ref<SuperAttack> self(this);
  auto onComplete = [self] {
    if (SuperAttack* attack = self.get()) static_cast<Batman_SA*>(attack)->OnComplete();
  };
  _routineInvoker->StartRoutine(Batman_SuperAttack(_view, _target->Get(), onComplete));
}

void Batman_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  if (_fxService) _fxService->Play(Fx::kYellowHit, BonePosition(_view->animator(), platform::HumanBone::RightFoot));
  Hit(target, _damage);
}

platform::Routine Batman_SA::Batman_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                 std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "Batman_SuperAttack", "Batman_SuperHurt",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
