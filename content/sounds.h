#pragma once
// The game's sounds and music, made from code: effect recipes and two song loops, rendered
// into the audio service once at start-up when a device is open.
#include <cstdint>
#include <string>
#include <vector>

#include "model/sound_names.h"
#include "model/stored_keys.h"
#include "platform/audio/synth.h"
#include "platform/component.h"

namespace platform {
class Audio;
namespace ui {
class Text;
}
}  // namespace platform

namespace content {

namespace Sound = Client::Sounds;

// The stored key of the mute toggle.
inline constexpr const char* kMutedKey = Client::StoredKeys::kMuted;
// The stored key of the vibration switch: 1 is off. Muted sound turns vibration off too.
inline constexpr const char* kHapticsOffKey = Client::StoredKeys::kHapticsOff;

std::vector<platform::SoundRecipe> EffectRecipes();
std::vector<platform::Song> Songs();

// Every sound rendered to samples, by name. Plain work on no shared state: a window's run
// does it on another thread while the window opens.
struct RenderedSound {
  std::string name;
  std::vector<int16_t> samples;
};
std::vector<RenderedSound> RenderSounds();

// Gives every sound to `audio` (when it is active): `rendered` when made ahead, else renders
// them here. Applies the stored mute and vibration switch.
void InstallSounds(platform::Audio& audio, std::vector<RenderedSound> rendered = {});

// One per scene: starts the scene's music, toggles mute on M (stored at once) and pauses the
// sound while the game is out of focus.
class SoundDirector : public platform::Component {
 public:
  std::string music;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnFocusChanged(bool hasFocus) override;
};

// Mutes or unmutes all sound (and vibration with it) and stores the choice at once.
void ToggleMute();
// Switches vibration on or off and stores the choice at once.
void SetHapticsOn(bool on);

// The lobby's sound button: toggles mute on a click; its caption says whether sound is on
// (it follows the M key too).
class MuteButton : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> caption;

  void Start() override;
  void Update() override;

 private:
  void Toggle() { ToggleMute(); }
  void Show();
  int _shownMuted = -1;
};

// Plays a sound and/or switches the music whenever its object is switched on: on the flow's
// state objects and on screens.
class SoundOnTurnOn : public platform::Component {
 public:
  std::string sound;
  std::string music;

  void OnTurnOn() override;
};

}  // namespace content
