#pragma once
// A flurry of blows too fast to follow: the hero's one clip against the enemy's; the yellow
// hit on the target's chest at every strike event.
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class Flash_SA : public HeroSuperAttack {
 public:
  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<Flash_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::Flash; }

  static platform::Routine Flash_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                            std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
