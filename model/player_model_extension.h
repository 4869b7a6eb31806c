#pragma once
// Queries over element lists of the player model.
#include <span>
#include <vector>

#include "model/character_part_config.h"
#include "model/character_part_model.h"
#include "model/super_attack_type.h"

namespace Client::Players {

class PlayerModel;

struct PlayerModelExtension {
  // The elements of `list`, in order, whose part type is in `partTypes`; an element is added
  // once for every entry of `partTypes` that equals its type.
  static std::vector<CharacterPartModel*> GetElementsWithPartTypeInstance(
      const std::vector<CharacterPartModel*>& list, std::span<const CharacterPartConfig::PartType> partTypes);
  static std::vector<CharacterPartModel*> GetAllElementsWithSuperAttack(const PlayerModel& playerModel,
                                                                        Characters::SuperAttackType type);
  // The element whose config is that very asset, or null.
  static CharacterPartModel* FindModel(const PlayerModel& playerModel, const CharacterPartConfig* config);
};

}  // namespace Client::Players
