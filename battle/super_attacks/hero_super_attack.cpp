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

void HeroSuperAttack::LiveMark::Link() {
  _next = s_first;
  if (_next) _next->_previous = this;
  s_first = this;
}

HeroSuperAttack::LiveMark::~LiveMark() {
  if (_previous) _previous->_next = _next;
  if (_next) _next->_previous = _previous;
  if (s_first == this) s_first = _next;
}

bool HeroSuperAttack::LiveMark::IsLive(const LiveMark* mark) {
  for (const LiveMark* m = s_first; m; m = m->_next)
    if (m == mark) return true;
  return false;
}

std::function<void()> HeroSuperAttack::CompletionCallback() {
  // The id tells this copy from a later one made where it stood.
  return [self = this, id = instanceId()] {
    if (LiveMark::IsLive(&self->_live) && self->instanceId() == id) self->OnComplete();
  };
}

void HeroSuperAttack::Strike(std::string_view effect, const glm::vec3& at, ISuperAttackTarget* target) {
  if (_fxService) _fxService->Play(effect, at);
  Choreography::Hit(target, _damage);
}

}  // namespace Client::Characters::SuperAttacks
