#pragma once
// The hero's fighter: wears the dressed parts, idles in the lobby, walks to the enemy and
// strikes while the player keeps tapping, deals and takes damage with floating numbers,
// runs the chosen super attack and dies when its health runs out.
#include <memory>

#include "battle/fighters/ai.h"
#include "battle/fighters/attack_speed_float.h"
#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/health.h"
#include "battle/super_attacks/super_attack.h"
#include "battle/super_attacks/super_attack_auto_activator.h"
#include "battle/super_attacks/super_attack_button_behaviour.h"
#include "battle/fighters/super_attack_energy_behaviour.h"
#include "framework/base_variables.h"
#include "framework/event.h"
#include "model/character_part_model.h"
#include "model/super_attack_type.h"
#include "platform/animation/animator.h"
#include "platform/animation/character_mover.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace Client {
class FxService;
namespace Players {
class PlayerModel;
}
}  // namespace Client

namespace Client::Characters {

namespace SuperAttacks {
class SuperAttackList;
}

class PlayerCharacter : public platform::Component,
                        public IRoutineInvoker,
                        public ITargetProvider,
                        public IDamageHandler,
                        public ILife,
                        public ICharacterStateProvider,
                        public platform::IRootMotionListener {
 public:
  enum class State { None = 0, Idle = 1, Battle = 2, SuperAttack = 3, Die = 4 };

  // Configured.
  platform::Ref<platform::CharacterMover> _characterCollider;
  platform::Ref<CharacterView> _view;
  platform::Ref<platform::SceneObject> _target;  // the enemy's root object
  AttackSpeedFloat _attackSpeedFloat;
  Ai _ai;
  const platform::Template* _hitLabelTemplate = nullptr;  // a WorldTweenLabel
  bool _updateHealth = false;
  bool _superAttackButtonBehaviourEnabled = true;
  bool _superAttackAutoActivatorEnabled = true;
  std::string _tapSound;  // the swing a tap starts

  // The lobby's start: the fight-ready idle.
  void BeginFightingIdle();
  // Only in Idle: fresh health from the worn parts when _updateHealth, then the battle.
  void BeginBattle();
  void BeginSuperAttack();
  void StateEntry();
  // Entry of the new state, then exit of the old one, then the new state is stored.
  void SetState(State state);
  void SetPart(Players::CharacterPartModel* model);
  CharacterView* GetCharacterView() const { return _view.get(); }

  State state() const { return _state; }
  bool IsIdle() const { return _state == State::Idle; }
  bool IsDie() const { return _state == State::Die; }
  SuperAttackType superAttackType() const { return _superAttackType; }
  void setSuperAttackType(SuperAttackType type) { _superAttackType = type; }
  Vantel::Event<> onSetPart;

  // Seconds of attack permission left from the last tap.
  float battleLastClick() const { return _battleLastClick; }
  const SuperAttacks::SuperAttack* superAttack() const { return _superAttack.get(); }

  void TakeDamage(int amount) override;
  bool isAlive() const override;
  bool isBattle() const override { return _state == State::Battle || _state == State::SuperAttack; }
  bool isSuperAttack() const override { return _state == State::SuperAttack; }
  platform::RoutineHandle StartRoutine(platform::Routine routine) override {
    return Component::StartRoutine(std::move(routine));
  }
  ISuperAttackTarget* Get() override;
  void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) override;

  // The strike event of the hero's attack clips.
  void OnAnimAttack();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool OnMessage(std::string_view message) override;

 private:
  void Enter(State state);
  void Exit(State state);
  void BattleStep();
  void SuperAttackStep();
  void SuperAttackEntry();
  void CrossFade(std::string_view stateName);
  platform::Animator* animator() const;

  SuperAttackType _superAttackType = SuperAttackType::Batman;
  Health* _health = nullptr;
  std::unique_ptr<SuperAttacks::SuperAttack> _superAttack;
  FxService* _fx = nullptr;
  Players::PlayerModel* _model = nullptr;
  SuperAttacks::SuperAttackList* _superAttackList = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergy = nullptr;
  SharedObjectNs::BaseVariables::StringVariable* _idleAnimVariable = nullptr;
  SharedObjectNs::BaseVariables::BoolVariable* _aiCanAttack = nullptr;
  SharedObjectNs::BaseVariables::BoolVariable* _aiAutoAttack = nullptr;
  std::unique_ptr<SuperAttackEnergyBehaviour> _superAttackEnergyBehaviour;
  std::unique_ptr<SuperAttackButtonBehaviour> _superAttackButtonBehaviour;
  std::unique_ptr<SuperAttackAutoActivator> _superAttackAutoActivator;
  State _state = State::None;
  float _battleLastClick = 0.0f;
};

}  // namespace Client::Characters
