/*
 * Keeps the living copies in an intrusive doubly linked list, so that a completion arriving late
 * can look its copy up by id and do nothing if it is gone. The list has no lock, so copies must be
 * made and destroyed on one thread.
 */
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

// Pushes the mark at the front, in constant time and without allocating.
void LiveMark::Link() {
  _next = s_first;
  if (_next) _next->_previous = this;
  s_first = this;
}

LiveMark::~LiveMark() {
  if (_previous) _previous->_next = _next;
  if (_next) _next->_previous = _previous;
  if (s_first == this) s_first = _next;
}

HeroSuperAttack* HeroSuperAttack::FindLive(int instanceId) {
  for (LiveMark* m = s_first; m; m = m->_next) {
    // Valid only while every LiveMark is the base of a HeroSuperAttack; another class deriving
    // from it would break this cast.
    auto* copy = static_cast<HeroSuperAttack*>(m);
    if (copy->instanceId() == instanceId) return copy;
  }
  return nullptr;
}

std::function<void()> HeroSuperAttack::CompletionCallback() {
  // By id, not address: a later copy may be made where this one stood.
  return [id = instanceId()] {
    if (HeroSuperAttack* self = FindLive(id)) self->OnComplete();
  };
}

void HeroSuperAttack::Strike(std::string_view effect, const glm::vec3& at, ISuperAttackTarget* target) {
  if (_fxService) _fxService->Play(effect, at);
  Choreography::Hit(target, _damage);
}

}  // namespace Client::Characters::SuperAttacks
