#pragma once
// The configuration assets and object templates of the game, created once per process.
// The progression data comes from assets/*.json; a bad data file stops the start-up with
// a message naming the file and the fault.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue_loader.h"
#include "model/character_part_config.h"
#include "model/enemy_model.h"
#include "model/nickname_config.h"
#include "model/player_model.h"
#include "model/tab_model.h"
#include "platform/scene.h"

namespace content {

struct GameAssets {
  GameAssets();
  GameAssets(const GameAssets&) = delete;
  GameAssets& operator=(const GameAssets&) = delete;

  // The part catalogue, in authored order (six parts of every hero set).
  std::vector<std::unique_ptr<Client::CharacterPartConfig>> parts;
  Client::Players::PlayerModel playerModel;
  // The dressing popup's tabs, in tab-bar order, and the part types each one offers.
  std::vector<std::unique_ptr<Client::TabModel>> tabModels;
  std::vector<std::vector<Client::CharacterPartConfig::PartType>> tabPartTypes;
  Client::Characters::EnemyModel enemyModel;
  // The player-facing name, super-attack line and super-attack damage of every hero set, in
  // set order.
  std::vector<HeroSetText> heroSets;
  Client::NicknameConfig nicknameConfig;

  std::vector<std::string> levelNames;
  int tutorialLevelsCount = 2;
  platform::Template levelSystemTemplate;
  platform::Template analyticsClientTemplate;

  const HeroSetText& HeroSet(Client::Characters::SuperAttackType set) const {
    return heroSets.at(static_cast<size_t>(set));
  }
  // The part of that asset name ("<Set>_Head"), or null.
  const Client::CharacterPartConfig* FindPart(std::string_view name) const;
  // The assets the bootstrap loads at start-up and saves on focus loss.
  std::vector<platform::Object*> SaveObjects();
};

// The process's assets (built on first use).
GameAssets& Assets();

}  // namespace content
