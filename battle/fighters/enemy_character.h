#pragma once
// The enemy's fighter: dresses itself for the level from the element catalogue, shuffles
// until the battle starts, walks to the hero and strikes at the difficulty model's speed,
// shows the damage it takes, dies at zero health, and can be captured by a super attack.
#include <vector>

#include "battle/fighters/ai.h"
#include "battle/fighters/character_view.h"
#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/health.h"
#include "framework/base_variables.h"
#include "platform/animation/animator.h"
#include "platform/animation/character_mover.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace Client {
class FxService;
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

class EnemyCharacter : public platform::Component,
                       public IDamageHandler,
                       public ILife,
                       public ISuperAttackTarget,
                       public ICharacterStateProvider,
                       public platform::IRootMotionListener {
 public:
  enum class State { None = 0, Idle = 1, Battle = 2, Die = 3, Captured = 4 };

  // Configured.
  platform::Ref<platform::CharacterMover> _characterCollider;
  platform::Ref<CharacterView> _view;
  platform::Ref<platform::SceneObject> _target;  // the hero's root object
  Ai _ai;
  bool _updateHealth = false;
  const platform::Template* _hitLabelTemplate = nullptr;  // a WorldTweenLabel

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

  void TakeDamage(int amount) override;
  bool isAlive() const override;
  bool isBattle() const override { return _state == State::Battle || _state == State::Captured; }
  bool isSuperAttack() const override { return false; }
  platform::Animator* animator() const override;
  platform::SceneObject* sceneObject() const override { return Component::sceneObject(); }
  void Begin() override;
  void End(bool needDieAnimUpdate) override;
  void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) override;

  // The strike event of the enemy's attack clips.
  void OnAnimAttack();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  bool OnMessage(std::string_view message) override;

 private:
  void DressForLevel();
  void Enter(State state);
  void BattleStep();
  void CrossFade(std::string_view stateName);

  Health* _health = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _damage = nullptr;
  FxService* _fxService = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  Services::IGameLevel* _gameLevel = nullptr;
  EnemyModel* _enemyModel = nullptr;
  bool _needDieAnimUpdate = false;
  State _state = State::None;
};

}  // namespace Client::Characters
