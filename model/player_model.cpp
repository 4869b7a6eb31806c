/*
 * Holds the wearable elements in unlock order, works out how many the experience has opened, and
 * saves and restores that progress. Load reads the experience, builds one element per authored
 * part, derives the open count and then loads the worn set, which looks its elements up here. The
 * open count is not stored: ApplyOpenElementsCount derives it again after the experience changes.
 * Elements keep pointers into _availableParts, so that vector must not be resized or reordered
 * while they are in use.
 */
#include "model/player_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/stored_records.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace Client::Players {

void PlayerModelPart::RegerateSaveKey() {
  // The conditional yields a temporary string, and binding it to a const reference keeps it alive
  // to the end of the method.
  const std::string& assetName = _characterPartConfig ? _characterPartConfig->name() : std::string();
  std::string prefix = assetName.empty() ? "SaveKey" : assetName;
  _saveKey = prefix + "_" + std::to_string(platform::Random::Range(0, 2147483647));
}

PlayerModel::PlayerModel() : platform::Object("PlayerModel") {}

// Load looks records up by these keys, so an element given a new key no longer matches anything
// stored under its old one.
int PlayerModel::RepairSaveKeys() {
  int repaired = 0;
  for (size_t i = 0; i < _availableParts.size(); ++i) {
    Part& part = _availableParts[i];
    // Compared with the earlier elements' keys; a key made here is not checked again.
    bool duplicate = false;
    for (size_t j = 0; j < i && !part._saveKey.empty(); ++j)
      if (_availableParts[j]._saveKey == part._saveKey) duplicate = true;
    if (!part._saveKey.empty() && !duplicate) continue;
    // Copied for the warning, as the next call overwrites the key.
    std::string old = part._saveKey;
    part.RegerateSaveKey();
    ++repaired;
    platform::Log::Warning("PlayerModel.RepairSaveKeys(" + std::string(old.empty() ? "EmptyKey" : "DuplicateKey") +
                           ", Index=" + std::to_string(i) + ", Key=" + old + ", NewKey=" + part._saveKey + ")");
  }
  return repaired;
}

void PlayerModel::LoadExperience() {
  // Reset first, so that a missing or rejected value leaves 0 even when Load runs a second time.
  _openElementsExperience = 0;
  if (!platform::Settings::Has(kExperienceKey)) return;
  // An int of 0 or more is what Save writes; anything else starts over from 0 (a value that
  // is not a number at all is reported by the store).
  int stored = platform::Settings::ReadInt(kExperienceKey, 0);
  if (stored < 0) {
    platform::Log::Warning(std::string("PlayerModel.Load(") + kExperienceKey +
                           " is not an experience count; starting from 0)");
    return;
  }
  _openElementsExperience = stored;
}

void PlayerModel::Load() {
  LoadExperience();
  _allElement.clear();
  _allElement.reserve(_availableParts.size());
  for (const Part& part : _availableParts) {
    auto element = std::make_unique<CharacterPartModel>();
    // The record holds nothing to copy into the element. It is only checked, and the element is
    // built the same way after a bad one.
    if (platform::Settings::Has(part.saveKey())) {
      std::string problem;
      if (!StoredRecords::ReadElement(platform::Settings::ReadString(part.saveKey()), &problem))
        platform::Log::Warning("PlayerModel.Load(element " + part.saveKey() + ": " + problem + "; using a new one)");
    }
    element->Init(&part);
    _allElement.push_back(std::move(element));
  }
  ApplyOpenElementsCount();
  _dressedParts.Load(*this);
}

void PlayerModel::Save() {
  // Before Load the experience is still 0, and saving then would overwrite the stored count with
  // it.
  platform::Settings::WriteInt(kExperienceKey, _openElementsExperience);
  _dressedParts.Save();
}

void PlayerModel::ApplyOpenElementsCount() {
  _openElementsCount = 0;
  // Wider than int, so adding up the requirements cannot overflow.
  long long sum = 0;
  for (int i = 0; i < allElementsCount(); ++i) {
    sum += _allElement[static_cast<size_t>(i)]->GetExperianceForLevel();
    // Stops at the first requirement not met, so the open elements are the front of the list.
    // Requirements 0, 0, 3, 2 add up to 0, 0, 3, 5, and an experience of 4 opens three.
    if (_openElementsExperience < sum) return;
    _openElementsCount = i + 1;
  }
}

// The model keeps ownership; the pointers dangle after the next Load, which destroys the elements.
std::vector<CharacterPartModel*> PlayerModel::GetAllElementsInstance() const {
  std::vector<CharacterPartModel*> list;
  list.reserve(_allElement.size());
  for (auto& element : _allElement) list.push_back(element.get());
  return list;
}

CharacterPartModel* PlayerModel::GetElement(int i) const {
  if (i < 0 || i >= allElementsCount())
    throw std::out_of_range("PlayerModel.GetElement(OutOfRange, Index=" + std::to_string(i) + ")");
  return _allElement[static_cast<size_t>(i)].get();
}

CharacterPartModel* PlayerModel::GetElement(std::string_view saveKey) const {
  // If two elements share a key the earlier one is returned, and the later one cannot be reached
  // by key.
  for (auto& element : _allElement)
    if (element->config()->saveKey() == saveKey) return element.get();
  return nullptr;
}

CharacterPartModel* PlayerModel::GetLastOpenElement() const {
  return _openElementsCount > 0 ? GetElement(_openElementsCount - 1) : nullptr;
}

CharacterPartModel* PlayerModel::GetNextOpenElement() const {
  // The check also keeps the index in range, as GetElement would throw one past the end.
  return isAllSkillsOpen() ? nullptr : GetElement(_openElementsCount);
}

int PlayerModel::GetSkillExperienceForOpen(int id) const {
  int sum = 0;
  // The element at id is included. An id of -1, which IndexOf gives for null or a foreign element,
  // sums to 0, and an id past the end gives the total.
  for (int i = 0; i <= id && i < allElementsCount(); ++i) sum += _allElement[static_cast<size_t>(i)]->GetExperianceForLevel();
  return sum;
}

int PlayerModel::GetSkillExperienceForOpen(const CharacterPartModel* element) const {
  return GetSkillExperienceForOpen(IndexOf(element));
}

int PlayerModel::IndexOf(const CharacterPartModel* element) const {
  if (!element) return -1;
  for (size_t i = 0; i < _allElement.size(); ++i)
    if (_allElement[i].get() == element) return static_cast<int>(i);
  return -1;
}

float PlayerModel::GetExperienceForOpenNextElementNormalized(int offset) const {
  if (isAllSkillsOpen()) return 0.0f;
  int next = GetSkillExperienceForOpen(GetNextOpenElement());
  // Null while nothing is open, which counts as 0 experience.
  int last = GetSkillExperienceForOpen(GetLastOpenElement());
  int need = next - last;
  // Guards the division below when the next element requires nothing.
  if (need <= 0) return 0.0f;
  // The offset counts as points already earned. With the last element opened at 3, the next at 8,
  // experience 5 and offset 1, need is 5, missing is 2 and the result is 0.6. The floor of 0 keeps
  // the result from passing 1.
  int missing = std::max(next - offset - _openElementsExperience, 0);
  return static_cast<float>(need - missing) / static_cast<float>(need);
}

bool PlayerModel::AddSkillsExperience() {
  // An empty list also counts as all open, so no point is added before Load has built the
  // elements.
  if (isAllSkillsOpen()) return false;
  int before = _openElementsCount;
  ++_openElementsExperience;
  ApplyOpenElementsCount();
  // One point can open several elements when the following ones require 0; the result is still
  // just true.
  return _openElementsCount > before;
}

std::vector<CharacterPartModel*> PlayerModel::GetOpenElementsInstance() const {
  std::vector<CharacterPartModel*> list;
  list.reserve(static_cast<size_t>(_openElementsCount));
  for (int i = 0; i < _openElementsCount; ++i) list.push_back(_allElement[static_cast<size_t>(i)].get());
  return list;
}

}  // namespace Client::Players
