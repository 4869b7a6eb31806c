#include "platform/audio/audio.h"

#ifndef KITBASH_WEB
#include <SDL.h>
#endif

#include <algorithm>
#include <chrono>

#include "platform/engine_calls.h"
#ifndef KITBASH_WEB
#include "platform/library_logs.h"
#endif
#include "platform/log.h"

namespace platform {

// Holds the device's lock, so the audio thread never mixes a half-made change.
class Audio::Lock {
 public:
#ifdef KITBASH_WEB
  explicit Lock(unsigned int) {}  // no audio thread in the page
#else
  explicit Lock(unsigned int device) : _device(device) {
    if (_device) SDL_LockAudioDevice(_device);
  }
  ~Lock() {
    if (_device) SDL_UnlockAudioDevice(_device);
  }
#endif
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

#ifndef KITBASH_WEB
 private:
  unsigned int _device;
#endif
};

Audio::Audio() = default;

Audio& Audio::Get() { return Local<Audio>(); }

#ifndef KITBASH_WEB  // the page's WebAudio output is in platform/web/audio_web.cpp
Audio::~Audio() {
  if (_opening.valid()) FinishOpening(true, nullptr);
  if (!_device) return;
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice(std::string* error) {
  OpenDeviceAhead();
  return FinishOpening(true, error);
}

void Audio::OpenDeviceAhead() {
  if (_device || _opening.valid()) return;
  _opening = std::async(std::launch::async, [this] {
    Opened opened = OpenNow();
    // SDL keeps an error text per thread, and frees it by itself only on threads it made.
    SDL_TLSCleanup();
    return opened;
  });
}

Audio::Opened Audio::OpenNow() {
  Opened opened;
  RouteLibraryLogs();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    opened.error = std::string("no audio: ") + SDL_GetError();
    return opened;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // ~23 ms: a strike is heard with its frame
  wanted.callback = &Audio::Callback;
  wanted.userdata = this;
  // SDL converts to what the device takes; the mixer always works at our rate and format.
  opened.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!opened.device) {
    opened.error = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return opened;
}

bool Audio::FinishOpening(bool wait, std::string* error) {
  if (_device) return true;
  if (error) error->clear();
  if (!_opening.valid()) return false;
  if (!wait && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Opened opened = _opening.get();
  if (!opened.device) {
    _mixer = Mixer(kSampleRate);  // the sounds kept for it would never play
    if (error) *error = opened.error;
    return false;
  }
  _device = opened.device;
  _mixer.SetMuted(_muted);
  SDL_PauseAudioDevice(_device, 0);
  return true;
}
#endif

void Audio::Callback(void* self, unsigned char* stream, int bytes) {
  static_cast<Audio*>(self)->_mixer.Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)));
}

void Audio::AddSound(std::string name, std::vector<int16_t> samples) {
  Lock lock(_device);
  _mixer.AddSound(std::move(name), std::move(samples));
}

void Audio::Play(std::string_view name, float volume, float pitch) {
  if (!active()) return;
  bool played;
  {
    Lock lock(_device);
    played = _mixer.Play(name, volume, pitch);
  }
  if (played || std::find(_warned.begin(), _warned.end(), name) != _warned.end()) return;
  _warned.emplace_back(name);
  Log::Warning("Audio.Play(notFoundSound=" + std::string(name) + ")");
}

void Audio::PlayVaried(std::string_view name, float volume, float spread) {
  if (!active()) return;
  _pitchState = _pitchState * 1664525u + 1013904223u;
  float unit = static_cast<float>(_pitchState >> 8) / 16777216.0f;  // [0, 1)
  Play(name, volume, 1.0f + spread * (2.0f * unit - 1.0f));
}

void Audio::PlayMusic(std::string_view name, float fadeSeconds) {
  if (!active()) return;
  Lock lock(_device);
  _mixer.PlayMusic(name, fadeSeconds);
}

void Audio::SetVolume(AudioBus bus, float volume) {
  Lock lock(_device);
  _mixer.SetVolume(bus, volume);
}

void Audio::SetMuted(bool muted) {
  _muted = muted;
  Lock lock(_device);
  _mixer.SetMuted(muted);
}

void Audio::SetPaused(bool paused) {
  Lock lock(_device);
  _mixer.SetPaused(paused);
}

}  // namespace platform
