#pragma once
// The hero's fighter: wears the dressed parts, idles in the lobby, walks to the enemy and
// strikes while the player keeps tapping, deals and takes damage with floating numbers,
// runs the chosen super attack and dies when its health runs out.
#include <memory>

#include "battle/fighters/attack_speed_float.h"
#include "battle/fighters/fighter_body.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/super_attacks/super_attack.h"
#include "battle/super_attacks/super_attack_auto_activator.h"
#include "battle/super_attacks/super_attack_button_behaviour.h"
#include "battle/fighters/super_attack_energy_behaviour.h"
#include "framework/base_variables.h"
#include "framework/event.h"
#include "model/character_part_model.h"
#include "model/super_attack_type.h"
#include "platform/animation/animator.h"
#include "platform/component.h"

namespace Client {
namespace Players {
class PlayerModel;
}
}  // namespace Client

namespace Client::Characters {

namespace SuperAttacks {
class SuperAttackList;
}

// The body's target is the enemy's root object.
class PlayerCharacter : public Fighter, public IRoutineInvoker, public ITargetProvider, public ICharacterStateProvider {
 public:
  enum class State { None = 0, Idle = 1, Battle = 2, SuperAttack = 3, Die = 4 };

  // Configured.
  AttackSpeedFloat _attackSpeedFloat;
  bool _superAttackButtonBehaviourEnabled = true;
  bool _superAttackAutoActivatorEnabled = true;
  std::string _tapSound;  // the swing a tap starts

  // The lobby's start: the fight-ready idle.
  void BeginFightingIdle();
  // Only in Idle: fresh health from the worn parts when the body updates it, then the battle.
  void BeginBattle();
  void BeginSuperAttack();
  void StateEntry();
  // Entry of the new state, then exit of the old one, then the new state is stored.
  void SetState(State state);
  void SetPart(Players::CharacterPartModel* model);
  CharacterView* GetCharacterView() const { return _body._view.get(); }

  State state() const { return _state; }
  bool IsIdle() const { return _state == State::Idle; }
  bool IsDie() const { return _state == State::Die; }
  SuperAttackType superAttackType() const { return _superAttackType; }
  void setSuperAttackType(SuperAttackType type) { _superAttackType = type; }
  Vantel::Event<> onSetPart;

  // Seconds of attack permission left from the last tap.
  float battleLastClick() const { return _battleLastClick; }
  const SuperAttacks::SuperAttack* superAttack() const { return _superAttack.get(); }

  bool isBattle() const override { return _state == State::Battle || _state == State::SuperAttack; }
  bool isSuperAttack() const override { return _state == State::SuperAttack; }
  platform::RoutineHandle StartRoutine(platform::Routine routine) override {
    return Component::StartRoutine(std::move(routine));
  }
  ISuperAttackTarget* Get() override;

  // The strike event of the hero's attack clips.
  void OnAnimAttack() override;

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;
  void Update() override;

 private:
  void Enter(State state);
  void Exit(State state);
  void BattleStep();
  void SuperAttackStep();
  void SuperAttackEntry();

  SuperAttackType _superAttackType{};  // the first set
  std::unique_ptr<SuperAttacks::SuperAttack> _superAttack;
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
