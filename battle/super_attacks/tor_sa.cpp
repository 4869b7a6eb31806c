#include "battle/super_attacks/tor_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Tor_SA::Awake2(IInjector& injector) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  _target = injector.GetInternalLink<ITargetProvider>();
  _rootMotionBlocker.reset(injector.GetInternalLink<platform::SceneObject>("root-motion-blocker"));
  _fxService = injector.GetExternalLink<FxService>();
}

void Tor_SA::Enter() {
  platform::Ref<SuperAttack> self(this);
  auto onComplete = [self] {
    if (SuperAttack* attack = self.get()) static_cast<Tor_SA*>(attack)->Complete();
  };
  _routineInvoker->StartRoutine(Tor_SuperAttack(_view, _rootMotionBlocker.get(), _target->Get(), onComplete));
}

void Tor_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  if (_fxService) _fxService->Play(Fx::kHitSparks, BonePosition(_view->animator(), platform::HumanBone::RightHand));
  Hit(target, _damage);
}

platform::Routine Tor_SA::Tor_SuperAttack(CharacterView* selfView, platform::SceneObject* rootMotionBlocker, ISuperAttackTarget* target,
                                 std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, rootMotionBlocker, target, "Tor_SA_Blow", "Tor_SA_Hit",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
