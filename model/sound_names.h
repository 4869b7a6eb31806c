#pragma once
// The names of the game's sounds: the content renders them under these names, and the
// screens and fighters that make them play them by name.
#include <string>

namespace Client::Sounds {

inline constexpr const char* kHit = "hit";
inline constexpr const char* kHeavyHit = "heavy-hit";
inline constexpr const char* kZap = "zap";
inline constexpr const char* kWhoosh = "whoosh";
inline constexpr const char* kThump = "thump";                  // under heavy hits and super-attack blows
inline constexpr const char* kCameraWhoosh = "camera-whoosh";  // the camera moving for a super attack
inline constexpr const char* kClick = "click";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kWin = "win";
inline constexpr const char* kFail = "fail";
inline constexpr const char* kTick = "tick";
inline constexpr const char* kLobbyMusic = "music-lobby";
inline constexpr const char* kFightMusic = "music-fight";
// A super attack's sound is "super-" followed by the name of its type.
inline std::string SuperAttack(const std::string& type) { return "super-" + type; }

}  // namespace Client::Sounds
