#pragma once
// The "Battle" scene loaded in-process for one test: the real fighters, overlays and effects,
// with the referee switched off so a test starts and drives the fight itself.
#include <string>
#include <vector>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "battle/overlays/world_tween_label.h"
#include "content/battle_referee.h"
#include "model/player_model.h"
#include "tools/engine_host.h"
#include "test_support.h"

namespace test {

class BattleFixture {
 public:
  // `level` is the level number shown to the player (from 1).
  explicit BattleFixture(int level = 1, bool referee = false, uint64_t seed = 1);

  void StartBattle();
  // Steps until `done` holds or `maxFrames` have run; returns whether it held.
  template <class Done>
  bool StepUntil(Done done, int maxFrames = 6000) {
    return test::StepUntil(engine, done, maxFrames);
  }

  Client::Health& heroHealth() const;
  Client::Health& enemyHealth() const;
  Client::Players::PlayerModel& playerModel() const;
  // The floating numbers in the scene now, oldest first.
  std::vector<Client::Ui::WorldTweenLabel*> Labels() const;
  std::vector<std::string> LabelTexts() const;
  // The next frame's number, for scripted input.
  int64_t nextFrame() { return engine.clock().frameCount + 1; }

  tools::EngineHost engine;
  Client::Characters::PlayerCharacter* hero = nullptr;
  Client::Characters::EnemyCharacter* enemy = nullptr;
  content::BattleReferee* referee = nullptr;
};

}  // namespace test
