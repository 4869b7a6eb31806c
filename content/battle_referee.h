#pragma once
// Starts the fight on the first frames (the lobby's and the run's part, until those game
// states exist) and watches for its end: the hero idle after the enemy died, or the hero
// dead. Then it prints one line with the winner and the fight's length, and either stays,
// quits, or goes on in the level loop: a win loads the next level, a loss replays this one.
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
  static constexpr float kNextLevelDelay = 2.0f;  // seconds of the ending shown in the level loop

  enum class Ending { Stay, Quit, NextLevel };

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
  void GoOn();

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
