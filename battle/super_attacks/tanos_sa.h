#pragma once
// The capture and blow: the hero seizes the enemy and holds it up, then strikes it away
// with one blow; the blocker keeps the enemy within reach meanwhile.
#include <functional>
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"

namespace Client::Characters::SuperAttacks {

class Tanos_SA : public HeroSuperAttack {
 public:
  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<Tanos_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Warm(IInjector& injector) const override;
  void Enter() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::Tanos; }

  static platform::Routine Tanos_SuperAttack(CharacterView* selfView, platform::SceneObject* rootMotionBlocker,
                                             ISuperAttackTarget* target, FxService* fxService, int damage,
                                             std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
  platform::Ref<platform::SceneObject> _rootMotionBlocker;
};

}  // namespace Client::Characters::SuperAttacks
