#pragma once
// The worn outfit: one element per part type, at index = the PartType value. Stored under
// "pm.dressed-parts" as {"list":[save keys in slot order]}.
#include <array>

#include "framework/event.h"
#include "model/character_parameter.h"
#include "model/stored_keys.h"
#include "model/character_part_config.h"
#include "model/character_part_model.h"

namespace Client::Players {

class PlayerModel;

class DressedParts {
 public:
  using PartType = CharacterPartConfig::PartType;
  static constexpr const char* kSaveKey = StoredKeys::kDressedParts;

  // Rebuilds the outfit from stored settings, or wears the starting outfit on a first run.
  // A stored record that does not parse, or leaves slots empty, or names unknown elements,
  // gets each empty slot filled from the starting outfit, with one warning.
  void Load(const PlayerModel& playerModel);
  // Writes the record; nothing before the outfit was loaded.
  void Save() const;

  int GetCount() const { return CharacterPartConfig::kPartTypeCount; }
  CharacterPartModel* Get(int i) const { return _list.at(static_cast<size_t>(i)); }
  CharacterPartModel* Get(PartType partType) const { return Get(static_cast<int>(partType)); }
  // Wears the element in the slot of its part type, then raises onUpdate.
  void Set(CharacterPartModel* model);

  int GetHealthAmount() const;
  int GetDamageAmount() const;
  // The health or damage sum; -1 for any other parameter.
  int GetParameter(CharacterParameter parameter) const;
  CharacterPartModel* GetModelOrNullWithSuperAttackType(Characters::SuperAttackType superAttackType) const;

  Vantel::Event<> onUpdate;

 private:
  std::array<CharacterPartModel*, CharacterPartConfig::kPartTypeCount> _list{};
};

}  // namespace Client::Players
