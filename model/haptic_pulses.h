#pragma once
// How long the device vibrates, in milliseconds, when the player's fight is felt: a tap for the
// hero's strike landing, a thump for a super attack's blow and for the fight won.
namespace Client::HapticPulses {

inline constexpr int kStrike = 12;
inline constexpr int kSuperBlow = 40;
inline constexpr int kVictory = 80;

}  // namespace Client::HapticPulses
