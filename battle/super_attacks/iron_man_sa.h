#pragma once
// Palm blasts that throw the enemy back: one animation of the hero and one of the enemy; blasts from the palm: the yellow hit at the right hand at every strike event.
#include <functional>
#include <memory>

#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/super_attacks/super_attack.h"

namespace Client {
class FxService;
}

namespace Client::Characters::SuperAttacks {

class IronMan_SA : public SuperAttack {
 public:
  int _damage = 5;  // of one strike

  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<IronMan_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::IronMan; }

  static platform::Routine IronMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                             std::function<void()> onComplete);

 private:
  void Complete() { setIsComplete(true); }

  ITargetProvider* _target = nullptr;
  IRoutineInvoker* _routineInvoker = nullptr;
  CharacterView* _view = nullptr;
  FxService* _fxService = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
