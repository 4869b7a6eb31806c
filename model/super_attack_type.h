#pragma once
// One value per hero set; each set carries its own super attack.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Client::Characters {

enum class SuperAttackType : int32_t {
  Batman = 0,
  CaptainAmerica = 1,
  Flash = 2,
  Hulk = 3,
  IronMan = 4,
  SpiderMan = 5,
  SuperMan = 6,
  Tanos = 7,
  Tor = 8,
};

struct HeroSetName {
  SuperAttackType type;
  std::string_view name;  // the enumerator's name: the set's name in the data, on the command line, in view paths
};

// Every hero set, in the order of its value: the one list of the sets. Their count, names,
// emblems, command line and showcase follow it, and content/hero_sets/ holds one file per set
// (README: "Adding a hero set").
inline constexpr HeroSetName kHeroSets[] = {
    {SuperAttackType::Batman, "Batman"},       {SuperAttackType::CaptainAmerica, "CaptainAmerica"},
    {SuperAttackType::Flash, "Flash"},         {SuperAttackType::Hulk, "Hulk"},
    {SuperAttackType::IronMan, "IronMan"},     {SuperAttackType::SpiderMan, "SpiderMan"},
    {SuperAttackType::SuperMan, "SuperMan"},   {SuperAttackType::Tanos, "Tanos"},
    {SuperAttackType::Tor, "Tor"},
};

inline constexpr int kSuperAttackTypeCount = static_cast<int>(std::size(kHeroSets));

constexpr bool EverySetInValueOrder() {
  for (int i = 0; i < kSuperAttackTypeCount; ++i)
    if (static_cast<int>(kHeroSets[i].type) != i || kHeroSets[i].name.empty()) return false;
  return true;
}
static_assert(EverySetInValueOrder(), "kHeroSets lists every SuperAttackType once, in the order of its value");

// The enumerator's name ("Tor"); empty for a value that names no set.
constexpr std::string_view ToString(SuperAttackType type) {
  auto index = static_cast<int>(type);
  return index >= 0 && index < kSuperAttackTypeCount ? kHeroSets[index].name : std::string_view();
}

constexpr std::optional<SuperAttackType> ParseSuperAttackType(std::string_view name) {
  for (const HeroSetName& set : kHeroSets)
    if (set.name == name) return set.type;
  return std::nullopt;
}

}  // namespace Client::Characters
