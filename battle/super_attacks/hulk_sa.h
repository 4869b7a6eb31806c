#pragma once
// The smash: a long beating of the enemy, a red burst at every strike event and rocks
// bursting from the ground at the third one.
#include <functional>
#include <memory>

#include "battle/super_attacks/hero_super_attack.h"
#include "platform/scene.h"

namespace Client::Characters::SuperAttacks {

class Hulk_SA : public HeroSuperAttack {
 public:
  static constexpr int kRockStrike = 2;       // the third strike event raises the rocks
  static constexpr float kRockLifetime = 5.0f;

  std::unique_ptr<SuperAttack> Clone() const override { return std::make_unique<Hulk_SA>(*this); }
  void Awake2(IInjector& injector) override;
  void Enter() override;
  void OnAnimAttack() override;
  SuperAttackType GetSuperAttackType() const override { return SuperAttackType::Hulk; }

  static platform::Routine Hulk_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                            std::function<void()> onComplete);

 private:
  ITargetProvider* _target = nullptr;
  platform::Ref<platform::SceneObject> _transform;  // the hero's root
  const platform::Template* _rockFxPrefab = nullptr;
  int _animAttackId = 0;
};

}  // namespace Client::Characters::SuperAttacks
