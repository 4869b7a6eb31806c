#pragma once
// Reads the authored progression data (assets/*.json) into configuration assets. A data
// file that is missing or wrong is a start-up error: std::runtime_error naming the file,
// the entry and the fault.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/character_part_config.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "model/tab_model.h"

namespace content {

using PartList = std::vector<std::unique_ptr<Client::CharacterPartConfig>>;

struct SlotTab {
  std::unique_ptr<Client::TabModel> model;
  std::vector<Client::CharacterPartConfig::PartType> partTypes;  // what the tab offers
};

// `source` names the text in error messages ("parts.json").
PartList ParseParts(std::string_view text, const std::string& source);
// Fails unless every hero set has a part of every part type: the enemy wears whole sets.
void CheckEverySetWhole(const PartList& parts, const std::string& source);
// Fills the element list from the parts, then repairs empty or repeated save keys.
void ParsePlayerModel(std::string_view text, const std::string& source, const PartList& parts,
                      Client::Players::PlayerModel& model);
std::vector<SlotTab> ParseTabs(std::string_view text, const std::string& source);
// What the data says of a hero set: what the player reads (its name and a line on its super
// attack: the code names of the sets stay in the data, these are shown instead) and the
// damage of one hit of its super attack.
struct HeroSetText {
  std::string displayName;
  std::string superAttackLine;
  int superAttackDamage = 5;
};
// One entry per hero set, in set order; every set must be there once.
std::vector<HeroSetText> ParseHeroSets(std::string_view text, const std::string& source);
void ParseEnemyModel(std::string_view text, const std::string& source, Client::Characters::EnemyModel& model);

// The text of a file below the assets folder; throws when it is missing.
std::string ReadAsset(const std::string& file);

}  // namespace content
