#pragma once
// The player's music and effects volumes: stored as percents of the game's own mix, applied
// to the audio's buses at start-up and whenever they change.
namespace platform {
class Audio;
}

namespace Client::Ui::SoundSettings {

inline constexpr int kStep = 10;  // percent per press

int musicVolume();    // 0..100, 100 when never set
int effectsVolume();  // 0..100, 100 when never set
// Clamped to 0..100, stored and applied at once.
void SetMusicVolume(int percent);
void SetEffectsVolume(int percent);
// The stored volumes onto the audio's buses (the running engine's audio unless told).
void Apply();
void Apply(platform::Audio& audio);

}  // namespace Client::Ui::SoundSettings
