/*
 * Turns part types, parts and emblem sprites into the words shown to the player, with the set
 * names and attack lines taken from the game assets.
 */
#include "content/part_texts.h"

#include <cctype>

#include "content/game_assets.h"
#include "model/sprite_names.h"
#include "platform/render/art_kit.h"

namespace content {

using PartType = Client::CharacterPartConfig::PartType;

std::string_view PartTypeName(PartType type) {
  switch (type) {
    case PartType::Head: return "Head";
    case PartType::Body: return "Body";
    case PartType::HandLeft: return "Left hand";
    case PartType::HandRight: return "Right hand";
    case PartType::LegLeft: return "Left leg";
    case PartType::LegRight: return "Right leg";
  }
  // Reached for a value outside the six types; PartName checks for this empty text before touching
  // its first letter.
  return "";
}

std::string PartName(const Client::CharacterPartConfig& part) {
  std::string type(PartTypeName(part.partType()));
  // "Left leg" becomes "left leg" to follow the set's name. The inner cast matters because tolower
  // is undefined for negative char values.
  if (!type.empty()) type[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(type[0])));
  return Assets().HeroSet(part.superAttackType()).displayName + " " + type;
}

std::string SuperAttackCaption(const platform::Sprite* emblem) {
  if (!emblem) return "";
  const platform::ArtKit& art = platform::ArtKit::Get();
  for (const auto& part : Assets().parts) {
    // Compares addresses, not pictures, so only the art kit's own sprite object is recognised.
    if (&art.Get(Client::Sprites::EmblemName(part->heroSprite())) != emblem) continue;
    const HeroSetText& set = Assets().HeroSet(part->superAttackType());
    return set.displayName + "\n" + set.superAttackLine;
  }
  return "";
}

}  // namespace content
