#include "battle/super_attacks/hero_super_attack.h"

#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"

namespace Client::Characters::SuperAttacks {

void HeroSuperAttack::GetHeroLinks(IInjector& injector, ITargetProvider*& target) {
  _view = injector.GetInternalLink<CharacterView>();
  _routineInvoker = injector.GetInternalLink<IRoutineInvoker>();
  target = injector.GetInternalLink<ITargetProvider>();
}

std::function<void()> HeroSuperAttack::CompletionCallback() {
  platform::Ref<SuperAttack> self(this);
  return [self] {
    if (SuperAttack* attack = self.get()) static_cast<HeroSuperAttack*>(attack)->OnComplete();
  };
}

void HeroSuperAttack::Strike(std::string_view effect, const glm::vec3& at, ISuperAttackTarget* target) {
  if (_fxService) _fxService->Play(effect, at);
  Choreography::Hit(target, _damage);
}

}  // namespace Client::Characters::SuperAttacks
