#pragma once
// The run-time model of one element of the player model's list. It has no stored fields of
// its own (its record is "{}"); everything comes from the element's authored entry.
#include "model/player_model_part.h"

namespace Client::Players {

class CharacterPartModel {
 public:
  const PlayerModelPart* config() const { return _config; }
  void Init(const PlayerModelPart* config) { _config = config; }
  int GetExperianceForLevel() const { return _config->experienceForLevel(); }
  const CharacterPartConfig* GetPartConfig() const { return _config->characterPartConfig(); }

 private:
  const PlayerModelPart* _config = nullptr;
};

}  // namespace Client::Players
