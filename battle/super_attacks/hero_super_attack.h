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

class HeroSuperAttack : public SuperAttack {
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
  // Links every living copy, so a completion holds just a pointer and an id (no weak handle,
  // which std::function would keep on the heap) and still knows whether its copy is there.
  class LiveMark {
   public:
    LiveMark() { Link(); }
    LiveMark(const LiveMark&) { Link(); }
    LiveMark& operator=(const LiveMark&) { return *this; }
    ~LiveMark();
    static bool IsLive(const LiveMark* mark);

   private:
    void Link();
    static inline LiveMark* s_first = nullptr;
    LiveMark* _previous = nullptr;
    LiveMark* _next = nullptr;
  };
  LiveMark _live;
};

}  // namespace Client::Characters::SuperAttacks
