/*
 * Starts one routine that plays the paired clips on the hero and the target, while the blows land
 * separately, one for each call of OnAnimAttack. Awake2 has to run before either, since both go
 * through the target provider it fetches.
 */
#include "battle/super_attacks/batman_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

void Batman_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _fxService = injector.GetExternalLink<FxService>();
}

void Batman_SA::Enter() {
  _routineInvoker->StartRoutine(Batman_SuperAttack(_view, _target->Get(), CompletionCallback()));
}

// The foot's position is read anew at each event, so the effect appears where the kick is in the
// current pose.
void Batman_SA::OnAnimAttack() {
  ISuperAttackTarget* target = _target->Get();
  Strike(Fx::kYellowHit, BonePosition(_view->animator(), platform::HumanBone::RightFoot), target);
}

platform::Routine Batman_SA::Batman_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                                std::function<void()> onComplete) {
  return SingleAnimation(selfView ? selfView->animator() : nullptr, nullptr, target, "Batman_SuperAttack", "Batman_SuperHurt",
                         std::move(onComplete));
}

}  // namespace Client::Characters::SuperAttacks
