#pragma once
// A flying kick combo: the hero's one clip against the enemy's; the yellow hit at the right
// foot at every strike event.
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class Batman_SA : public HeroSuperAttack {
 public:
  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<Batman_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;

  static platform::Routine Batman_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                             std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
