#pragma once
// The hero's progression: every wearable element in unlock order, the experience that
// opens them (one point per won battle), and the worn set. Element k is open once the
// experience reaches the requirements of elements 0..k together; the first six elements
// are the starting outfit, one of each part type.
#include <memory>
#include <string_view>
#include <vector>

#include "model/character_part_model.h"
#include "model/stored_keys.h"
#include "model/dressed_parts.h"
#include "model/player_model_part.h"
#include "platform/object.h"

namespace Client::Players {

class PlayerModel : public platform::Object {
 public:
  using Part = PlayerModelPart;

  PlayerModel();
  PlayerModel(const PlayerModel&) = delete;
  PlayerModel& operator=(const PlayerModel&) = delete;

  // Authored, in unlock order.
  std::vector<Part> _availableParts;

  // Gives a new key to every element whose key is empty or repeats an earlier one (a new
  // key is not compared again). Returns how many keys changed.
  int RepairSaveKeys();

  // Reads the experience and the element records, then loads the worn set. Builds the
  // element list afresh, so a second call does not duplicate it.
  void Load();
  // Stores the experience, then the worn set.
  void Save();

  std::vector<CharacterPartModel*> GetAllElementsInstance() const;
  int allElementsCount() const { return static_cast<int>(_allElement.size()); }
  CharacterPartModel* GetElement(int i) const;  // throws std::out_of_range outside the list
  CharacterPartModel* GetElement(std::string_view saveKey) const;
  bool isAllSkillsOpen() const { return _openElementsCount >= allElementsCount(); }
  CharacterPartModel* GetLastOpenElement() const;
  CharacterPartModel* GetNextOpenElement() const;
  int GetSkillExperienceForOpen(int id) const;
  int GetSkillExperienceForOpen(const CharacterPartModel* element) const;
  float GetExperienceForOpenNextElementNormalized(int offset) const;
  // Adds one point unless every element is open; true when that opened an element.
  bool AddSkillsExperience();
  std::vector<CharacterPartModel*> GetOpenElementsInstance() const;

  int openElementsCount() const { return _openElementsCount; }
  int openElementsExperience() const { return _openElementsExperience; }
  int IndexOf(const CharacterPartModel* element) const;

  DressedParts& dressedParts() { return _dressedParts; }
  const DressedParts& dressedParts() const { return _dressedParts; }
  void setDressedParts(DressedParts dressedParts) { _dressedParts = std::move(dressedParts); }

  static constexpr const char* kExperienceKey = StoredKeys::kElementsExperience;

 private:
  void ApplyOpenElementsCount();
  void LoadExperience();

  DressedParts _dressedParts;
  std::vector<std::unique_ptr<CharacterPartModel>> _allElement;
  int _openElementsCount = 0;
  int _openElementsExperience = 0;
};

}  // namespace Client::Players
