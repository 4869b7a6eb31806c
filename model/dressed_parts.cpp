/*
 * Keeps the worn outfit as one pointer per part type, restores it from stored save keys and sums
 * the buffs of what is worn. Load finds its elements through the player model, so that model's
 * list must be built first; the model goes on owning them. Load fills slots through Set, so
 * listeners of onUpdate are called for each element while the outfit is still incomplete.
 */
#include "model/dressed_parts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/player_model.h"
#include "model/stored_records.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Client::Players {

namespace {

// The first element of the list with that part type: the starting outfit's one, as the
// first six elements hold one of each type.
CharacterPartModel* StartingElement(const PlayerModel& playerModel, int slot) {
  for (int i = 0; i < playerModel.allElementsCount(); ++i) {
    CharacterPartModel* element = playerModel.GetElement(i);
    if (static_cast<int>(element->GetPartConfig()->partType()) == slot) return element;
  }
  return nullptr;
}

}  // namespace

void DressedParts::Load(const PlayerModel& playerModel) {
  // Cleared first, because the old pointers may lead to elements that the player model has
  // destroyed while rebuilding its list.
  _list = {};
  if (!platform::Settings::Has(kSaveKey)) {
    // GetElement throws outside the list, so a list of fewer than six elements lowers the count.
    int starting = std::min(GetCount(), playerModel.allElementsCount());
    for (int i = 0; i < starting; ++i) Set(playerModel.GetElement(i));
    return;
  }
  std::string stored = platform::Settings::ReadString(kSaveKey, "");
  platform::Log::Dev("DressedParts.Load(" + platform::Log::Clip(stored) + ")");
  std::string problem;
  // When the record cannot be read, all slots are still empty here and the loop below fills them
  // from the starting outfit.
  if (auto keys = StoredRecords::ReadDressedParts(stored, &problem)) {
    int unknown = 0;
    for (const std::string& key : *keys) {
      CharacterPartModel* element = playerModel.GetElement(key);
      // The slot comes from the element's own part type and not from its place in the record. If
      // two keys share a type, the later one stays.
      if (element)
        Set(element);
      else
        ++unknown;
    }
    if (unknown > 0) problem += (problem.empty() ? "" : "; ") + std::to_string(unknown) + " unknown element key(s)";
  }
  std::vector<std::string> filled;
  for (int slot = 0; slot < GetCount(); ++slot) {
    if (_list[static_cast<size_t>(slot)]) continue;
    CharacterPartModel* element = StartingElement(playerModel, slot);
    if (!element) continue;
    Set(element);
    filled.emplace_back(ToString(static_cast<PartType>(slot)));
  }
  if (problem.empty() && filled.empty()) return;
  std::string slots;
  for (const std::string& name : filled) slots += (slots.empty() ? "" : ",") + name;
  platform::Log::Warning("DressedParts.Load(BadRecord, " + (problem.empty() ? std::string("incomplete") : problem) +
                         (slots.empty() ? std::string() : "; starting outfit in " + slots) + ")");
}

void DressedParts::Save() const {
  std::vector<std::string> keys;
  for (CharacterPartModel* element : _list) {
    // One empty slot cancels the whole write, so a record stored earlier is left as it was.
    if (!element) return;
    keys.push_back(element->config()->saveKey());
  }
  platform::Settings::WriteString(kSaveKey, StoredRecords::WriteDressedParts(keys));
}

void DressedParts::Set(CharacterPartModel* model) {
  if (!model) return;
  auto slot = static_cast<size_t>(model->GetPartConfig()->partType());
  // A part type outside the slots is ignored and raises no event.
  if (slot >= _list.size()) return;
  _list[slot] = model;
  onUpdate.Invoke();
}

int DressedParts::GetHealthAmount() const {
  int sum = 0;
  for (CharacterPartModel* element : _list)
    if (element) sum += element->GetPartConfig()->healthBuff();
  return sum;
}

int DressedParts::GetDamageAmount() const {
  int sum = 0;
  for (CharacterPartModel* element : _list)
    if (element) sum += element->GetPartConfig()->damageBuff();
  return sum;
}

int DressedParts::GetParameter(CharacterParameter parameter) const {
  switch (parameter) {
    case CharacterParameter::Health: return GetHealthAmount();
    case CharacterParameter::Damage: return GetDamageAmount();
  }
  return -1;
}

CharacterPartModel* DressedParts::GetModelOrNullWithSuperAttackType(Characters::SuperAttackType superAttackType) const {
  // Slots are searched in PartType order, so when several worn parts match, Head comes before Body
  // and so on.
  for (CharacterPartModel* element : _list)
    if (element && element->GetPartConfig()->superAttackType() == superAttackType) return element;
  return nullptr;
}

}  // namespace Client::Players
