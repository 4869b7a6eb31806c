/*
 * Builds catalogue entries from authored values and converts part types to and from their names
 * through one shared table, so both directions agree.
 */
#include "model/character_part_config.h"

#include <array>

namespace Client {

namespace {

// The position in the table is the enumerator's value, so the order must follow PartType.
constexpr std::array<std::string_view, CharacterPartConfig::kPartTypeCount> kPartTypeNames = {
    "Head", "Body", "HandLeft", "HandRight", "LegLeft", "LegRight"};

template <class Enum, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
  // A negative value wraps to a huge index, so the one upper bound check rejects it as well and
  // yields an empty name.
  auto index = static_cast<size_t>(value);
  return index < N ? names[index] : std::string_view();
}

template <class Enum, size_t N>
std::optional<Enum> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
  // The match is exact: "head" gives nullopt.
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace

CharacterPartConfig::CharacterPartConfig(Authored authored)
    : platform::Object(std::move(authored.name)),
      _uiModel(std::move(authored.uiModel)),
      _partType(authored.partType),
      _path(std::move(authored.path)),
      _healthBuff(authored.healthBuff),
      _damageBuff(authored.damageBuff),
      _superAttackType(authored.superAttackType),
      _heroSprite(authored.heroSprite) {}

std::string_view ToString(CharacterPartConfig::PartType type) { return NameOf(kPartTypeNames, type); }

std::optional<CharacterPartConfig::PartType> ParsePartType(std::string_view name) {
  return Parse<CharacterPartConfig::PartType>(kPartTypeNames, name);
}

}  // namespace Client
