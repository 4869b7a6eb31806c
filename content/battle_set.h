#pragma once
// The stage of a fight, as every level scene and the "Battle" scene hold it: the two
// fighters, the effects, the camera points with the lobby and battle virtual cameras, the
// main camera, the light, the ground and the battle room.
#include "battle/fighters/fx_service.h"
#include "battle/presentation/battle_camera_moves.h"
#include "battle/presentation/impact_director.h"
#include "content/arena.h"
#include "content/battle_referee.h"
#include "content/fighter_builder.h"
#include "content/super_attack_buttons.h"
#include "framework/scene_link_registrator.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene.h"

namespace content {

// The scene that starts a fight at once and quits when it is decided.
inline constexpr const char* kBattleScene = "Battle";

struct BattleSet {
  HeroObjects hero;
  EnemyObjects enemy;
  Client::FxService* fx = nullptr;
  platform::VirtualCamera* lobbyCamera = nullptr;
  platform::VirtualCamera* battleCamera = nullptr;
  platform::SceneObject* room = nullptr;  // "battle-room", shown while the fight runs
  glm::vec4 sky{1.0f};  // the arena's sky overhead, for the scene's clear colour
  Client::Presentation::BattleCameraMoves* cameraMoves = nullptr;  // on the main camera
  Client::Presentation::ImpactDirector* impact = nullptr;
};

// How a scene fires the hero's super attack: by the player's button, or by itself.
enum class SuperAttackFiring { Button, Automatic };

// Builds the set into the scene being built and adds its links to `registrator`: the
// fighters, the effects service, and the named "tap-to-hit-label", "battle-room" and
// "super-attack-2-button" (the button that fires by itself, shown only when `firing` is
// automatic). The player's button belongs to the scene's fight screen. The arena takes its
// colours from `arenaLook`.
BattleSet BuildBattleSet(Vantel::SceneLinkRegistrator& registrator, SuperAttackFiring firing, int arenaLook = 0);

// A referee that starts the set's fight on the first frames.
BattleReferee* AddReferee(platform::SceneObject& object, const BattleSet& set, BattleReferee::Ending ending);

}  // namespace content
