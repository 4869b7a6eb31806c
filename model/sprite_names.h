#pragma once
// The names of the game's own sprites in the art kit, for the code that shows them.
#include <string>

namespace Client::Sprites {

inline constexpr int kFlagCount = 12;  // invented flags

// One emblem per hero set, by its SuperAttackType value (a part's heroSprite).
inline std::string EmblemName(int heroSet) { return "emblem-" + std::to_string(heroSet); }
inline std::string FlagName(int index) { return "flag-" + std::to_string(index); }

}  // namespace Client::Sprites
