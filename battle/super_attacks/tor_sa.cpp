/*
 * Splits the attack in two: the routine started by Enter handles the clips, the blocker and
 * completion, while the strikes come separately through OnAnimAttack. Both reach the enemy through
 * the provider that Awake2 links, so that must run first.
 */
#include "battle/super_attacks/tor_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Tor_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _rootMotionBlocker.reset(injector.GetInternalLink<platform::SceneObject>("root-motion-blocker"));
  _fxService = injector.GetExternalLink<FxService>();
}

void Tor_SA::Warm(IInjector& injector) const {
  ShowOnce(injector.GetInternalLink<platform::SceneObject>("root-motion-blocker"));
}

void Tor_SA::Enter() {
  _routineInvoker->StartRoutine(Tor_SuperAttack(_view, _rootMotionBlocker.get(), _target->Get(), CompletionCallback()));
}

// The routine is given no damage, so the strikes depend on this being called while the clip plays.
// The target is asked for anew at each call.
void Tor_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  Strike(Fx::kHitSparks, BonePosition(_view->animator(), platform::HumanBone::RightHand), target);
}

// Not a coroutine itself: it hands back the routine made by the shared single-clip helper, passing
// a null animator when there is no view.
platform::Routine Tor_SA::Tor_SuperAttack(CharacterView* selfView, platform::SceneObject* rootMotionBlocker, ISuperAttackTarget* target,
                                          std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, rootMotionBlocker, target, "Tor_SA_Blow", "Tor_SA_Hit",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
