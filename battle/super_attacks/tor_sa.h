#pragma once
// Hammer blows, the enemy held in reach by the blocker: the hero's one clip against the
// enemy's; the hit sparks at the right hand at every strike event.
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class Tor_SA : public HeroSuperAttack {
 public:
  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<Tor_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Warm(IInjector& injector) const override;
  void Enter() override;
  void OnAnimAttack() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::Tor; }

  static platform::Routine Tor_SuperAttack(CharacterView* selfView, platform::SceneObject* rootMotionBlocker, ISuperAttackTarget* target,
                                          std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
  platform::Ref<platform::SceneObject> _rootMotionBlocker;
};

}  // namespace Client::Characters::SuperAttacks
