#pragma once
// The heat vision: beams from the eyes hold the enemy, one hit 1.3 s in, and an enemy that
// has nothing left falls with its death animation.
#include <functional>
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class SuperMan_SA : public HeroSuperAttack {
 public:
  static constexpr const char* kLaser = "SuperMan_Laser";  // the optional object of the hero's view

  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<SuperMan_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::SuperMan; }

  static platform::Routine SuperMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target, int damage,
                                                std::function<void()> onComplete);

 private:
  ITargetProvider* _targetProvider = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
