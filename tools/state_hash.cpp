/*
 * Folds chosen pieces of live game state into one 64-bit number, so two runs can be compared frame
 * by frame. The values enter a single hasher in a fixed order: frame count and random source
 * first, the screens last. Objects are looked up again on each call, and one that is not found
 * adds nothing.
 */
#include "tools/state_hash.h"

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "platform/engine.h"
#include "platform/replay_file.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "ui/rating/rating.h"

namespace tools {

namespace LevelNames = content::LevelNames;

namespace {

void AddFighter(platform::StateHasher& hasher, const Client::Characters::Fighter* fighter) {
  if (!fighter) return;
  const platform::SceneObject* object = fighter->sceneObject();
  hasher.Add(object->position());
  hasher.Add(object->rotation());
  // A body without health adds its placement alone.
  if (fighter->_body.hasHealth()) hasher.Add(fighter->_body.health().current());
}

}  // namespace

uint64_t GameStateHash(platform::Engine& engine) {
  using Vantel::SceneLinkRegistrator;
  platform::StateHasher hasher;
  hasher.Add(engine.clock().frameCount);
  // Runs that have drawn random numbers differently can part here while everything visible still
  // agrees.
  hasher.Add(engine.random().state(0));
  hasher.Add(engine.random().state(1));
  AddFighter(hasher, SceneLinkRegistrator::GetLink<Client::Characters::PlayerCharacter>());
  AddFighter(hasher, SceneLinkRegistrator::GetLink<Client::Characters::EnemyCharacter>());
  if (auto* money = SceneLinkRegistrator::GetLink<Client::Money>()) hasher.Add(money->amount());
  if (auto* level = SceneLinkRegistrator::GetLink<Client::IGameLevel>()) hasher.Add(level->currentNumber());
  hasher.Add(engine.settings().ReadInt(Client::Rating::kPlayerTopKey));
  // The screen: which of the level's screens are showing.
  platform::Scene* scene = engine.activeScene();
  // Without a scene or canvas this part is skipped. Names of direct children go in, so a change
  // inside a screen is not seen here.
  if (platform::SceneObject* canvas = scene ? scene->Find(LevelNames::kCanvas) : nullptr) {
    for (int i = 0; i < canvas->childCount(); ++i)
      if (canvas->child(i)->isOn()) hasher.Add(std::string_view(canvas->child(i)->name()));
  }
  return hasher.value();
}

}  // namespace tools
