#pragma once
// The game's sounds and music, made from code: effect recipes and two song loops, rendered
// into the audio service once at start-up when a device is open.
#include <string>
#include <vector>

#include "platform/audio/synth.h"
#include "platform/component.h"

namespace platform {
class Audio;
}

namespace content {

namespace Sound {
inline constexpr const char* kHit = "hit";
inline constexpr const char* kHeavyHit = "heavy-hit";
inline constexpr const char* kZap = "zap";
inline constexpr const char* kWhoosh = "whoosh";
inline constexpr const char* kClick = "click";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kWin = "win";
inline constexpr const char* kFail = "fail";
inline constexpr const char* kTick = "tick";
inline constexpr const char* kLobbyMusic = "music-lobby";
inline constexpr const char* kFightMusic = "music-fight";
// A super attack's sound is "super-" and its type ("super-Hulk").
std::string SuperAttack(const std::string& type);
}  // namespace Sound

// The stored key of the mute toggle.
inline constexpr const char* kMutedKey = "audio.muted";

std::vector<platform::SoundRecipe> EffectRecipes();
std::vector<platform::Song> Songs();

// Renders every sound into `audio` (when it is active) and applies the stored mute.
void InstallSounds(platform::Audio& audio);

// One per scene: starts the scene's music, toggles mute on M (stored at once) and pauses the
// sound while the game is out of focus.
class SoundDirector : public platform::Component {
 public:
  std::string music;

  void Start() override;
  void Update() override;
  void OnFocusChanged(bool hasFocus) override;
};

}  // namespace content
