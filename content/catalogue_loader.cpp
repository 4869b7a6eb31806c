/*
 * Turns the authored JSON texts into the game's parts, player model, tabs, hero sets and enemy
 * model, and stops with an exception at the first mistake. The parsers share one path: ParseRoot
 * reads the text, OnlyMembers refuses stray names, and small typed readers fetch and check the
 * values, passing along a "where" text that tells the author which entry is wrong. Parts have to
 * be parsed before the player model, whose elements name them and keep plain pointers to them.
 * Rules that span several entries, such as unique names and complete sets, are checked on top of
 * the single values.
 */
#include "content/catalogue_loader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/resources.h"

namespace content {

namespace {

using nlohmann::json;

// Upper limit for both Int and Float. It fits in an int, so the narrowing cast in Int loses
// nothing.
constexpr int kMaxAuthoredNumber = 100000;

// Does not return, so callers may use an optional or an iterator right after the check that calls
// this.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error("Bad game data in " + where + ": " + what);
}

std::string At(const std::string& source, const char* list, size_t index) {
  return source + " (" + list + "[" + std::to_string(index) + "])";
}

json ParseRoot(std::string_view text, const std::string& source) {
  // The false turns off the parser's own exceptions. Broken text comes back as a discarded value
  // instead, and is reported through Fail with the source's name.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) Fail(source, "not valid JSON");
  if (!root.is_object()) Fail(source, "not a JSON object");
  return root;
}

// Authored members are spelled exactly; a stray member is usually a typo.
void OnlyMembers(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  // Tested before the loop because items() also walks arrays, giving indexes as keys, and the
  // error would then speak of an unknown member "0".
  if (!object.is_object()) Fail(where, "not a JSON object");
  for (auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (!known) Fail(where, "unknown member \"" + key + "\"");
  }
}

// The result refers into the object passed in, so the parsed root must outlive it. The parsers
// keep their root in a local for that reason.
const json& Required(const json& object, const char* name, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end()) Fail(where, std::string("missing \"") + name + "\"");
  return *it;
}

// An empty array passes; a caller that needs entries has to check for them itself.
const json& List(const json& root, const char* name, const std::string& source) {
  const json& list = Required(root, name, source);
  if (!list.is_array()) Fail(source, std::string("\"") + name + "\" is not an array");
  return list;
}

std::string String(const json& object, const char* name, const std::string& where, bool allowEmpty = false) {
  const json& value = Required(object, name, where);
  if (!value.is_string()) Fail(where, std::string("\"") + name + "\" is not a string");
  std::string text = value.get<std::string>();
  if (text.empty() && !allowEmpty) Fail(where, std::string("\"") + name + "\" is empty");
  return text;
}

// The fallback stands in for an absent member that is not required. A member that is present but
// null, or written as 5.0, fails instead of falling back.
int Int(const json& object, const char* name, const std::string& where, int fallback, bool required) {
  auto it = object.find(name);
  if (it == object.end()) {
    if (required) Fail(where, std::string("missing \"") + name + "\"");
    return fallback;
  }
  if (!it->is_number_integer()) Fail(where, std::string("\"") + name + "\" is not a whole number");
  // Read wide so that a number too big for an int is still seen by the range check. Unsigned
  // values beyond long long turn negative here and are refused as well.
  auto value = it->get<long long>();
  if (value < 0 || value > kMaxAuthoredNumber)
    Fail(where, std::string("\"") + name + "\" is outside 0.." + std::to_string(kMaxAuthoredNumber));
  return static_cast<int>(value);
}

float Float(const json& object, const char* name, const std::string& where, float fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  if (!it->is_number()) Fail(where, std::string("\"") + name + "\" is not a number");
  auto value = static_cast<float>(it->get<double>());
  // Tested after narrowing to float, so a value as small as 1e-50, which becomes 0, is refused
  // like a written 0.
  if (!(value > 0.0f) || value > kMaxAuthoredNumber) Fail(where, std::string("\"") + name + "\" must be above 0");
  return value;
}

Client::CharacterPartConfig::PartType PartTypeOf(const std::string& name, const std::string& where) {
  auto type = Client::ParsePartType(name);
  if (!type) Fail(where, "unknown part type \"" + name + "\"");
  return *type;
}

}  // namespace

// Keeps the authored order. Names must be unique because ParsePlayerModel finds parts by name, and
// a second part of the same name would replace the first there.
PartList ParseParts(std::string_view text, const std::string& source) {
  json root = ParseRoot(text, source);
  OnlyMembers(root, {"parts"}, source);
  PartList parts;
  std::set<std::string> names;
  const json& list = List(root, "parts", source);
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    std::string where = At(source, "parts", i);
    OnlyMembers(entry, {"name", "partType", "superAttackType", "healthBuff", "damageBuff", "path", "uiModel", "heroSprite"},
                where);
    Client::CharacterPartConfig::Authored authored;
    authored.name = String(entry, "name", where);
    if (!names.insert(authored.name).second) Fail(where, "name \"" + authored.name + "\" is used twice");
    authored.partType = PartTypeOf(String(entry, "partType", where), where);
    std::string set = String(entry, "superAttackType", where);
    auto superAttack = Client::Characters::ParseSuperAttackType(set);
    if (!superAttack) Fail(where, "unknown super attack type \"" + set + "\"");
    authored.superAttackType = *superAttack;
    // Both buffs must be written out for each part, since the last argument makes them required; 0
    // is accepted.
    authored.healthBuff = Int(entry, "healthBuff", where, 5, true);
    authored.damageBuff = Int(entry, "damageBuff", where, 3, true);
    authored.path = String(entry, "path", where);
    authored.uiModel = String(entry, "uiModel", where);
    authored.heroSprite = Int(entry, "heroSprite", where, 0, true);
    // Int has already refused negatives, so the upper end is all that is left to check.
    if (authored.heroSprite >= Client::Characters::kSuperAttackTypeCount)
      Fail(where, "\"heroSprite\" " + std::to_string(authored.heroSprite) + " is no hero set's emblem (0.." +
                      std::to_string(Client::Characters::kSuperAttackTypeCount - 1) + ")");
    // Each config has its own allocation, so its address holds when the list grows or is moved.
    // The player model's pointers depend on that.
    parts.push_back(std::make_unique<Client::CharacterPartConfig>(std::move(authored)));
  }
  return parts;
}

// Tries each pair of hero set and part type and fails at the first with no part. Several parts for
// one pair are fine. ParseParts does not call this, so a list can be parsed without being whole.
void CheckEverySetWhole(const PartList& parts, const std::string& source) {
  using Client::CharacterPartConfig;
  for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets)
    for (int type = 0; type < CharacterPartConfig::kPartTypeCount; ++type) {
      bool found = false;
      for (const auto& part : parts)
        found = found || (part->superAttackType() == set.type &&
                          part->partType() == static_cast<CharacterPartConfig::PartType>(type));
      if (!found)
        Fail(source, "hero set \"" + std::string(set.name) + "\" has no " +
                         std::string(Client::ToString(static_cast<CharacterPartConfig::PartType>(type))) + " part");
    }
}

// The model ends up with pointers into `parts`, so that list must outlive it. The elements are
// gathered in a local list first, and a failed check leaves the model untouched.
void ParsePlayerModel(std::string_view text, const std::string& source, const PartList& parts,
                      Client::Players::PlayerModel& model) {
  json root = ParseRoot(text, source);
  OnlyMembers(root, {"elements"}, source);
  std::map<std::string, const Client::CharacterPartConfig*> byName;
  for (auto& part : parts) byName[part->name()] = part.get();

  std::vector<Client::Players::PlayerModel::Part> elements;
  const json& list = List(root, "elements", source);
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    std::string where = At(source, "elements", i);
    OnlyMembers(entry, {"saveKey", "part", "experienceForLevel"}, where);
    Client::Players::PlayerModel::Part element;
    // The key may be left out or written empty, and both give an empty key here. RepairSaveKeys
    // goes over the model at the end.
    element._saveKey = entry.contains("saveKey") ? String(entry, "saveKey", where, true) : "";
    std::string partName = String(entry, "part", where);
    auto found = byName.find(partName);
    if (found == byName.end()) Fail(where, "no part named \"" + partName + "\"");
    element._characterPartConfig = found->second;
    element._experienceForLevel = Int(entry, "experienceForLevel", where, 0, true);
    elements.push_back(std::move(element));
  }
  // The first six are the starting outfit: the worn set needs one of each part type.
  std::set<Client::CharacterPartConfig::PartType> startingTypes;
  // The set drops repeats, so six elements with two of one type count as five types and fail
  // below. A list that is too short fails the same way.
  for (size_t i = 0; i < elements.size() && i < Client::CharacterPartConfig::kPartTypeCount; ++i)
    startingTypes.insert(elements[i].characterPartConfig()->partType());
  if (startingTypes.size() != Client::CharacterPartConfig::kPartTypeCount)
    Fail(source, "the first six elements must hold one part of each part type");

  // The list has to be in the model before RepairSaveKeys, which works on the model itself.
  model._availableParts = std::move(elements);
  model.RepairSaveKeys();
}

std::vector<SlotTab> ParseTabs(std::string_view text, const std::string& source) {
  json root = ParseRoot(text, source);
  OnlyMembers(root, {"tabs"}, source);
  std::vector<SlotTab> tabs;
  std::set<std::string> keys;
  const json& list = List(root, "tabs", source);
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    std::string where = At(source, "tabs", i);
    OnlyMembers(entry, {"name", "saveKey", "partTypes", "slots"}, where);
    SlotTab tab;
    tab.model = std::make_unique<Client::TabModel>();
    tab.model->setName(String(entry, "name", where));
    tab.model->_saveKey = String(entry, "saveKey", where);
    // Save keys must differ between tabs; display names are not compared.
    if (!keys.insert(tab.model->_saveKey).second) Fail(where, "save key \"" + tab.model->_saveKey + "\" is used twice");
    // Optional: without it the tab's list of part types stays empty. An entry of the wrong kind or
    // an unknown name still fails.
    if (entry.contains("partTypes")) {
      const json& types = entry["partTypes"];
      if (!types.is_array()) Fail(where, "\"partTypes\" is not an array");
      for (const json& type : types) {
        if (!type.is_string()) Fail(where, "a \"partTypes\" entry is not a string");
        tab.partTypes.push_back(PartTypeOf(type.get<std::string>(), where));
      }
    }
    const json& slots = Required(entry, "slots", where);
    // Refusing an empty list guarantees each tab a first slot, which the tutorial's use of the
    // fourth tab relies on.
    if (!slots.is_array() || slots.empty()) Fail(where, "\"slots\" must be a list of slots");
    for (size_t s = 0; s < slots.size(); ++s) {
      std::string slotWhere = where + " slot " + std::to_string(s);
      OnlyMembers(slots[s], {"unlockLevel", "unlockMoney"}, slotWhere);
      Client::TabModel::SlotModel slot;
      // A slot may leave out either condition, which then counts as 0, so {} is a valid slot.
      slot.unlockLevel = Int(slots[s], "unlockLevel", slotWhere, 0, false);
      slot.unlockMoney = Int(slots[s], "unlockMoney", slotWhere, 0, false);
      tab.model->_slotModels.push_back(slot);
    }
    tabs.push_back(std::move(tab));
  }
  // The tutorial dresses the hero from the fourth tab's first slot.
  if (tabs.size() < 4) Fail(source, "at least four tabs are needed");
  return tabs;
}

// The result is indexed by the super attack type's value and not by file order: a set whose type
// has value 2 lands in sets[2] even when it is listed first.
std::vector<HeroSetText> ParseHeroSets(std::string_view text, const std::string& source) {
  json root = ParseRoot(text, source);
  OnlyMembers(root, {"sets"}, source);
  // Sized up front so that entries can be placed in any order. `seen` tells a filled place from a
  // default one.
  std::vector<HeroSetText> sets(Client::Characters::kSuperAttackTypeCount);
  std::vector<bool> seen(sets.size(), false);
  const json& list = List(root, "sets", source);
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = At(source, "sets", i);
    OnlyMembers(list[i], {"set", "displayName", "superAttack", "superAttackDamage"}, where);
    std::string name = String(list[i], "set", where);
    auto set = Client::Characters::ParseSuperAttackType(name);
    if (!set) Fail(where, "unknown hero set \"" + name + "\"");
    auto index = static_cast<size_t>(*set);
    if (seen[index]) Fail(where, "hero set \"" + name + "\" is listed twice");
    seen[index] = true;
    sets[index] = {String(list[i], "displayName", where), String(list[i], "superAttack", where),
                   Int(list[i], "superAttackDamage", where, 5, true)};
  }
  // Together with the duplicate check above, this means a list that passes has exactly one entry
  // for each type.
  for (size_t i = 0; i < seen.size(); ++i)
    if (!seen[i])
      Fail(source, "hero set \"" +
                       std::string(Client::Characters::ToString(static_cast<Client::Characters::SuperAttackType>(i))) +
                       "\" is missing");
  return sets;
}

// Writes straight into the model, so a failure part way leaves the earlier values changed. Absent
// members take the defaults given here.
void ParseEnemyModel(std::string_view text, const std::string& source, Client::Characters::EnemyModel& model) {
  json root = ParseRoot(text, source);
  OnlyMembers(root, {"upStep", "downStep", "maxValue", "minValue", "startValue"}, source);
  auto& speed = model._attackSpeed;
  speed._upStep = Float(root, "upStep", source, 0.1f);
  speed._downStep = Float(root, "downStep", source, 0.1f);
  speed._maxValue = Float(root, "maxValue", source, 3.0f);
  speed._minValue = Float(root, "minValue", source, 0.5f);
  speed._startValue = Float(root, "startValue", source, 1.0f);
  // Compares the values after defaults are filled in: a text that gives just a "maxValue" of 0.4
  // fails against the default minimum of 0.5.
  if (speed._minValue > speed._maxValue) Fail(source, "\"minValue\" is above \"maxValue\"");
}

// Takes a path relative to the assets directory. The error gives the joined path, to show where
// the file was looked for.
std::string ReadAsset(const std::string& file) {
  auto text = platform::Resources::LoadText(file);
  if (!text) throw std::runtime_error("Missing game data: " + (platform::Resources::AssetsDir() / file).string());
  return *text;
}

}  // namespace content
