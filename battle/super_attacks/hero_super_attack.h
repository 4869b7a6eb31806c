#pragma once
// What the nine heroes' super attacks share: the damage of one hit, the hero's view and
// routine invoker, the effects service, the completion their routines call back, and the
// strike of their animation events (an effect, then the hit).
#include <glm/vec3.hpp>

#include <functional>
#include <string_view>

#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/super_attacks/super_attack.h"

namespace Client {
class FxService;
}

namespace Client::Characters::SuperAttacks {

// Links every living copy of a hero's super attack, so a completion holds just the copy's id
// (no weak handle, which std::function would keep on the heap) and finds the copy again only
// while it lives. A base, so each mark leads back to its own copy.
class LiveMark {
 protected:
  LiveMark() { Link(); }
  LiveMark(const LiveMark&) { Link(); }
  LiveMark& operator=(const LiveMark&) { return *this; }
  ~LiveMark();

 private:
  friend class HeroSuperAttack;
  void Link();
  static inline LiveMark* s_first = nullptr;
  LiveMark* _previous = nullptr;
  LiveMark* _next = nullptr;
};

class HeroSuperAttack : public SuperAttack, private LiveMark {
 public:
  int _damage = 5;  // of one hit

 protected:
  // The hero's view, routine invoker and target provider, read in that order.
  void GetHeroLinks(IInjector& injector, ITargetProvider*& target);
  // Sets isComplete on this copy, if the hero still holds it when the routine ends.
  std::function<void()> CompletionCallback();
  void OnComplete() { setIsComplete(true); }
  // `effect` at `at`, then the hit for _damage on the target of this moment.
  void Strike(std::string_view effect, const glm::vec3& at, ISuperAttackTarget* target);

  IRoutineInvoker* _routineInvoker = nullptr;
  CharacterView* _view = nullptr;
  FxService* _fxService = nullptr;

 private:
  // The living copy with this id, if there is one.
  static HeroSuperAttack* FindLive(int instanceId);
};

}  // namespace Client::Characters::SuperAttacks
