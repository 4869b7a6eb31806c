#pragma once
// The enemy's fighter: dresses itself for the level from the element catalogue, shuffles
// until the battle starts, walks to the hero and strikes at the difficulty model's speed,
// shows the damage it takes, dies at zero health, and can be captured by a super attack.
#include <vector>

#include "battle/fighters/fighter_body.h"
#include "battle/fighters/fighter_interfaces.h"
#include "framework/base_variables.h"
#include "platform/animation/animator.h"
#include "platform/component.h"

namespace Client {
class CharacterPartConfig;
namespace Players {
class PlayerModel;
}
namespace Services {
class IGameLevel;
}
}  // namespace Client

namespace Client::Characters {

class EnemyModel;

// The body's target is the hero's root object.
class EnemyCharacter : public Fighter, public ISuperAttackTarget, public ICharacterStateProvider {
 public:
  enum class State { None = 0, Idle = 1, Battle = 2, Die = 3, Captured = 4 };

  // Only in Idle.
  void BeginBatttle();
  void StateEntry();
  // Entry of the new state, then the battle's exit when leaving it, then the state is stored.
  void SetState(State state);
  State state() const { return _state; }
  // The damage of one strike.
  int damage() const { return _damage ? _damage->value : 0; }

  // The part assets for level number `n` (from 1), in the order they are put on.
  std::vector<const CharacterPartConfig*> ChoosePartsForLevel(int n) const;

  bool isBattle() const override { return _state == State::Battle || _state == State::Captured; }
  bool isSuperAttack() const override { return false; }
  platform::Animator* animator() const override { return _body.animator(); }
  platform::SceneObject* sceneObject() const override { return Component::sceneObject(); }
  void Begin() override;
  void End(bool needDieAnimUpdate) override;

  // The strike event of the enemy's attack clips.
  void OnAnimAttack() override;

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void Update() override;

 private:
  void DressForLevel();
  void Enter(State state);
  void BattleStep();

  SharedObjectNs::BaseVariables::IntVariable* _damage = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  Services::IGameLevel* _gameLevel = nullptr;
  EnemyModel* _enemyModel = nullptr;
  bool _needDieAnimUpdate = false;
  State _state = State::None;
};

}  // namespace Client::Characters
