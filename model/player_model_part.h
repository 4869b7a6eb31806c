#pragma once
// One authored entry of the player model's element list (PlayerModel::Part).
#include <string>

#include "model/character_part_config.h"

namespace Client::Players {

class PlayerModelPart {
 public:
  const std::string& saveKey() const { return _saveKey; }
  int experienceForLevel() const { return _experienceForLevel; }
  const CharacterPartConfig* characterPartConfig() const { return _characterPartConfig; }

  // "{part asset name or SaveKey}_{random number}", from the engine's random source.
  void RegerateSaveKey();

  std::string _saveKey;
  int _experienceForLevel = 0;  // needed after the element before it
  const CharacterPartConfig* _characterPartConfig = nullptr;
};

}  // namespace Client::Players
