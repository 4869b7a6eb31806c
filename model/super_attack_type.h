#pragma once
// One value per hero set; each set carries its own super attack.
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

inline constexpr int kSuperAttackTypeCount = 9;

// The enumerator's name ("Hulk"); also the hero set's folder in view paths.
std::string_view ToString(SuperAttackType type);
std::optional<SuperAttackType> ParseSuperAttackType(std::string_view name);

}  // namespace Client::Characters
