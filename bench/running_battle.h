#pragma once
// The Battle scene a few seconds into a fight, for the battle benchmarks.
#include <optional>

#include "battle/fighters/anim_event_router.h"
#include "battle/fighters/enemy_character.h"
#include "battle/fighters/health.h"
#include "battle/fighters/player_character.h"
#include "content/battle_referee.h"
#include "content/battle_set.h"
#include "content/game_content.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "tools/engine_host.h"

namespace bench {

using namespace Client::Characters;

// The Battle scene a few seconds into a fight that never ends: both fighters close in,
// striking, their health too large to run out. The hero wears `superAttack`'s set, chosen
// before the fight as `--super-attack` does, or the first worn one.
struct RunningBattle {
  // Whether the hero's super attacks fire by themselves as the gauge fills, or never.
  enum class Gauge { Fills, NeverFull };

  explicit RunningBattle(Gauge gauge, std::optional<SuperAttackType> superAttack = {}) : engine(Config()) {
    content::RegisterScenes(engine);
    content::BattleReferee::ChooseSuperAttack(superAttack);
    engine.OpenSceneNow(content::kBattleScene);
    engine.scriptedInput()->SetAutoTap(4, {270, 480});
    hero = Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>();
    enemy = Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>();
    // Counted from before the fight starts.
    for (platform::Component* fighter : {static_cast<platform::Component*>(hero), static_cast<platform::Component*>(enemy)}) {
      auto* model = fighter->sceneObject()->FindChild("Model");
      model->Get<AnimEventRouter>()->onAnimAttack.Add([this] { ++strikes; });
    }
    engine.RunFrames(3);
    for (platform::Component* fighter : {static_cast<platform::Component*>(hero), static_cast<platform::Component*>(enemy)})
      SharedObject::Own(*fighter).GetInternalLink<Client::Health>()->Reset(1 << 30, 1 << 30);
    if (gauge == Gauge::NeverFull)
      SharedObject::Own(*hero).GetInternalLink<SharedObjectNs::BaseVariables::IntVariable>("super-attack-energy-max")->value =
          1 << 30;
    // Walked up, striking, the first labels gone again.
    engine.RunFrames(600);
  }
  static platform::EngineConfig Config() {
    platform::EngineConfig config;
    config.persistSettings = false;
    return config;
  }

  tools::EngineHost engine;
  PlayerCharacter* hero = nullptr;
  EnemyCharacter* enemy = nullptr;
  long long strikes = 0;
};

}  // namespace bench
