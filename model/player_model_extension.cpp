/*
 * Searches the player's elements by scanning them one after another, comparing a field of the
 * element's part config or the config's address. The vectors handed back hold pointers to the same
 * element objects, in list order; no match gives an empty vector or null.
 */
#include "model/player_model_extension.h"

#include "model/player_model.h"

namespace Client::Players {

std::vector<CharacterPartModel*> PlayerModelExtension::GetElementsWithPartTypeInstance(
    const std::vector<CharacterPartModel*>& list, std::span<const CharacterPartConfig::PartType> partTypes) {
  std::vector<CharacterPartModel*> result;
  for (CharacterPartModel* element : list)
    for (CharacterPartConfig::PartType type : partTypes)
      if (element->GetPartConfig()->partType() == type) result.push_back(element);
  return result;
}

std::vector<CharacterPartModel*> PlayerModelExtension::GetAllElementsWithSuperAttack(const PlayerModel& playerModel,
                                                                                     Characters::SuperAttackType type) {
  std::vector<CharacterPartModel*> result;
  for (CharacterPartModel* element : playerModel.GetAllElementsInstance())
    if (element->GetPartConfig()->superAttackType() == type) result.push_back(element);
  return result;
}

CharacterPartModel* PlayerModelExtension::FindModel(const PlayerModel& playerModel, const CharacterPartConfig* config) {
  // The first match ends the scan, so if two elements share one config the earlier one is
  // returned.
  for (CharacterPartModel* element : playerModel.GetAllElementsInstance())
    if (element->GetPartConfig() == config) return element;
  return nullptr;
}

}  // namespace Client::Players
