#pragma once
// What the screens call the parts and the hero sets' super attacks, in the player's words.
#include <string>
#include <string_view>

#include "model/character_part_config.h"
#include "platform/render/sprite.h"

namespace content {

// "Head", "Body", "Left hand", "Right hand", "Left leg", "Right leg".
std::string_view PartTypeName(Client::CharacterPartConfig::PartType type);
// The set's name and the part: "Kestrel left leg".
std::string PartName(const Client::CharacterPartConfig& part);
// The name of the hero set whose emblem this is, over its super attack's line; "" for none.
std::string SuperAttackCaption(const platform::Sprite* emblem);

}  // namespace content
