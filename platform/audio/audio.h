#pragma once
// The game's sound service. Until a device is opened it is the null back end: every call
// returns at once and nothing is kept, so headless runs and tests cost nothing. With a
// device, SDL's audio thread (in the browser, the page's WebAudio output) pulls the mixer;
// every call here takes the device's lock.
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/mixer.h"

namespace platform {

class Audio {
 public:
  static constexpr int kSampleRate = 22050;

  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The running engine's audio.
  static Audio& Get();

  // Opens SDL's default audio device (SDL_AUDIODRIVER picks the driver). On failure the
  // null back end stays and `error` says why.
  bool OpenDevice(std::string* error);
  // The same on another thread: a sound server can take a long while to answer, or time out,
  // and the first frame need not wait for it. Sounds are kept meanwhile and start playing
  // when FinishOpening takes the device over.
  void OpenDeviceAhead();
  // Takes the device over once it is open (waiting for it with `wait`); false with `error`
  // set when it could not be opened, and false with `error` empty while it is still opening.
  bool FinishOpening(bool wait, std::string* error);
  // True when sounds are kept and mixed: a device is open or opening.
  bool active() const { return _device != 0 || _opening.valid(); }
  bool opening() const { return _opening.valid(); }

  void AddSound(std::string name, std::vector<int16_t> samples);
  // Effects: `pitch` 1 as rendered. Unknown names log one warning per name.
  void Play(std::string_view name, float volume = 1.0f, float pitch = 1.0f);
  // The same at a pitch picked within ±`spread`, so repeated strikes do not drone. The pick
  // comes from the audio's own sequence: the game's random numbers stay as they are.
  void PlayVaried(std::string_view name, float volume, float spread);
  void PlayMusic(std::string_view name, float fadeSeconds = 1.0f);

  void SetVolume(AudioBus bus, float volume);
  float volume(AudioBus bus) const { return _mixer.volume(bus); }
  void SetMuted(bool muted);
  bool muted() const { return _muted; }
  // Focus loss pauses every sound; focus back resumes them.
  void SetPaused(bool paused);
  size_t bytesHeld() const { return _mixer.bytesHeld(); }
  // The device's pull (it holds the lock): mixes `bytes` of 16-bit samples into `stream`.
  static void Callback(void* self, unsigned char* stream, int bytes);

 private:
  class Lock;

  struct Opened {
    unsigned int device = 0;
    std::string error;
  };
  Opened OpenNow();  // on the opening thread

  Mixer _mixer{kSampleRate};
  unsigned int _device = 0;
  // The device being opened; it stays paused, so its thread never mixes, until taken over.
  std::future<Opened> _opening;
  bool _muted = false;
  uint32_t _pitchState = 0x9e3779b9u;
  std::vector<std::string> _warned;
};

}  // namespace platform
