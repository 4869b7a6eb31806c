#pragma once
// A web pull into a flip kick: one animation of the hero and one of the enemy; strikes at the hand with the hit sparks at every strike event.
#include <functional>
#include <memory>

#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/super_attacks/super_attack.h"

namespace Client {
class FxService;
}

namespace Client::Characters::SuperAttacks {

class SpiderMan_SA : public SuperAttack {
 public:
  int _damage = 5;  // of one strike

  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<SpiderMan_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::SpiderMan; }

  static platform::Routine SpiderMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                             std::function<void()> onComplete);

 private:
  void Complete() { setIsComplete(true); }

  ITargetProvider* _target = nullptr;
  IRoutineInvoker* _routineInvoker = nullptr;
  CharacterView* _view = nullptr;
  FxService* _fxService = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
