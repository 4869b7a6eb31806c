#pragma once
// A flying kick combo: one animation of the hero and one of the enemy; kicks: the yellow hit at the right foot at every strike event.
#include <functional>
#include <memory>

#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/super_attacks/super_attack.h"

namespace Client {
class FxService;
}

namespace Client::Characters::SuperAttacks {

class Batman_SA : public SuperAttack {
 public:
  int _damage = 5;  // of one strike

  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<Batman_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;

  static platform::Routine Batman_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                             std::function<void()> onComplete);

 private:
  void OnComplete() { setIsComplete(true); }

  ITargetProvider* _target = nullptr;
  IRoutineInvoker* _routineInvoker = nullptr;
  CharacterView* _view = nullptr;
  FxService* _fxService = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
