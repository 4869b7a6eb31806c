#pragma once
// The two hero statistics that worn parts raise.
#include <cstdint>

namespace Client::Players {

enum class CharacterParameter : int32_t {
  Health = 0,
  Damage = 1,
};

}  // namespace Client::Players
