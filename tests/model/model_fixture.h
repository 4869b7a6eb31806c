#pragma once
// A small hand-made catalogue and player model for the model tests.
#include <memory>
#include <string>
#include <vector>

#include "model/character_part_config.h"
#include "model/player_model.h"

namespace test {

using Client::CharacterPartConfig;
using PartType = Client::CharacterPartConfig::PartType;
using Client::Characters::SuperAttackType;

struct Catalogue {
  std::vector<std::unique_ptr<CharacterPartConfig>> parts;
  Client::Players::PlayerModel model;

  const CharacterPartConfig* AddPart(PartType type, SuperAttackType set, int health = 5, int damage = 3) {
    CharacterPartConfig::Authored authored;
    authored.name = std::string(ToString(set)) + "_" + std::string(ToString(type));
    authored.partType = type;
    authored.superAttackType = set;
    authored.healthBuff = health;
    authored.damageBuff = damage;
    parts.push_back(std::make_unique<CharacterPartConfig>(authored));
    return parts.back().get();
  }
  void AddElement(const CharacterPartConfig* part, int requirement, std::string key = "") {
    Client::Players::PlayerModel::Part element;
    element._saveKey = key.empty() ? "k" + std::to_string(model._availableParts.size()) : key;
    element._experienceForLevel = requirement;
    element._characterPartConfig = part;
    model._availableParts.push_back(element);
  }
  // Six starting parts of one set (health 10 + type, damage 1 + type), then the given sets'
  // heads with the given requirements.
  void AddStartingOutfit(SuperAttackType set = SuperAttackType::Batman) {
    for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
      AddElement(AddPart(static_cast<PartType>(t), set, 10 + t, 1 + t), 0);
  }
};

}  // namespace test
