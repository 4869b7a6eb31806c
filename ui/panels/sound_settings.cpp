#include "ui/panels/sound_settings.h"

#include <algorithm>

#include "model/stored_keys.h"
#include "platform/audio/audio.h"
#include "platform/settings.h"

namespace Client::Ui::SoundSettings {

namespace {
// The music sits under the hits, with room for a busy moment: full volume is this much of it.
constexpr float kMusicMix = 0.6f;

int Read(const char* key) { return std::clamp(platform::Settings::ReadInt(key, 100), 0, 100); }

void Store(const char* key, int percent) {
  platform::Settings::WriteInt(key, std::clamp(percent, 0, 100));
  platform::Settings::Save();
  Apply();
}
}  // namespace

int musicVolume() { return Read(StoredKeys::kMusicVolume); }
int effectsVolume() { return Read(StoredKeys::kEffectsVolume); }
void SetMusicVolume(int percent) { Store(StoredKeys::kMusicVolume, percent); }
void SetEffectsVolume(int percent) { Store(StoredKeys::kEffectsVolume, percent); }

void Apply() { Apply(platform::Audio::Get()); }

void Apply(platform::Audio& audio) {
  audio.SetVolume(platform::AudioBus::Music, kMusicMix * static_cast<float>(musicVolume()) / 100.0f);
  audio.SetVolume(platform::AudioBus::Effects, static_cast<float>(effectsVolume()) / 100.0f);
}

}  // namespace Client::Ui::SoundSettings
