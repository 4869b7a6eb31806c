#pragma once
// The shield throw: the hero backs off with the shield on the arm, throws it at the strike
// event, and the enemy is hit once, when the flying shield arrives.
#include <functional>
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class CaptainAmerica_SA : public HeroSuperAttack {
 public:
  static constexpr const char* kShield = "CaptainA_Shield";

  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<CaptainAmerica_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Warm(IInjector& injector) const override;
  void Enter() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::CaptainAmerica; }

  static platform::Routine CaptainAmerica_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                                      FxService* fxService, int damage, std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
