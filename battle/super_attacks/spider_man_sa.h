#pragma once
// A web pull into a kick and a hook: the hero's one clip against the enemy's; the hit sparks
// at the right hand at every strike event.
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class SpiderMan_SA : public HeroSuperAttack {
 public:
  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<SpiderMan_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::SpiderMan; }

  static platform::Routine SpiderMan_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                                std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
};

}  // namespace Client::Characters::SuperAttacks
