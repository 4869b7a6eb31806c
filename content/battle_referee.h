#pragma once
// Starts the quick fight of the "Battle" scene on the first frames (a level scene goes through
// its lobby instead) and watches for its end: the hero idle after the enemy died, or the hero
// dead. Then it prints one line with the winner and the fight's length, and stays or quits.
// Every super attack of the fight prints a line too: its damage and its length.
#include <optional>

#include "battle/fighters/player_character.h"
#include "battle/fighters/enemy_character.h"
#include "platform/component.h"
#include "platform/render/virtual_camera.h"

namespace content {

class BattleReferee : public platform::Component {
 public:
  static constexpr int kBattleCameraPriority = 11;
  static constexpr float kQuitDelay = 1.5f;       // seconds of the ending shown before quitting

  enum class Ending { Stay, Quit };

  platform::Ref<Client::Characters::PlayerCharacter> _player;
  platform::Ref<Client::Characters::EnemyCharacter> _enemy;
  platform::Ref<platform::VirtualCamera> _battleCamera;
  platform::Ref<platform::SceneObject> _room;
  Ending _ending = Ending::Stay;

  // The super attack every fight of this run uses, instead of the first worn set's.
  static void ChooseSuperAttack(std::optional<Client::Characters::SuperAttackType> type);
  static std::optional<Client::Characters::SuperAttackType> chosenSuperAttack();

  enum class Winner { None, Hero, Enemy };
  Winner winner() const { return _winner; }
  // Seconds from the battle's start to its decision (so far, while it runs).
  float fightLength() const;

 protected:
  void Update() override;

 private:
  void StartFight();
  void WatchSuperAttack();
  void Decide(Winner winner);

  int _frames = 0;
  bool _started = false;
  double _startTime = 0.0;
  double _endTime = 0.0;
  Winner _winner = Winner::None;
  bool _inSuperAttack = false;
  double _superAttackStart = 0.0;
  int _enemyHealthAtStart = 0;
};

}  // namespace content
