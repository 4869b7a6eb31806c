#pragma once
// Mixes rendered sounds and one music loop into a 16-bit mono stream. It knows nothing of
// devices: the audio service calls Mix from the device's thread under its lock, tests call
// it directly. Nothing here allocates after the sounds are added.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AudioBus { Master, Music, Effects };

class Mixer {
 public:
  static constexpr int kVoices = 16;
  static constexpr int kChunk = 1024;  // samples mixed in one pass

  explicit Mixer(int sampleRate) : _sampleRate(sampleRate) {}

  int sampleRate() const { return _sampleRate; }
  // Keeps the samples under `name`, replacing an earlier sound of that name.
  void AddSound(std::string name, std::vector<int16_t> samples);
  bool HasSound(std::string_view name) const { return Find(name) >= 0; }
  size_t bytesHeld() const;

  // Starts the sound on a free voice (the oldest one when all are busy). `pitch` 1 plays it
  // as rendered, 2 an octave up and twice as short. Unknown names return false.
  bool Play(std::string_view name, float volume = 1.0f, float pitch = 1.0f);
  // Cross-fades from the playing loop to `name` over `fadeSeconds`; "" fades to silence.
  // The loop already playing is left alone.
  void PlayMusic(std::string_view name, float fadeSeconds);
  std::string_view music() const;

  void SetVolume(AudioBus bus, float volume);
  float volume(AudioBus bus) const { return _volumes[static_cast<int>(bus)]; }
  // Muted: silence out, sounds run on. Paused: silence out, everything waits.
  void SetMuted(bool muted) { _muted = muted; }
  bool muted() const { return _muted; }
  void SetPaused(bool paused) { _paused = paused; }
  bool paused() const { return _paused; }
  int playingVoices() const;

  void Mix(int16_t* out, int count);

 private:
  struct Sound {
    std::string name;
    std::vector<int16_t> samples;
  };
  struct Voice {
    int sound = -1;
    double position = 0.0;
    float step = 1.0f;
    float volume = 1.0f;
    uint64_t started = 0;
  };
  struct Loop {
    int sound = -1;
    size_t position = 0;
    float gain = 0.0f;   // now
    float target = 0.0f;
    float rate = 0.0f;   // gain change per sample
  };

  int Find(std::string_view name) const;
  void MixChunk(int16_t* out, int count);
  static void FadeTo(Loop& loop, float target, float seconds, int sampleRate);

  int _sampleRate;
  std::vector<Sound> _sounds;
  std::array<Voice, kVoices> _voices{};
  std::array<Loop, 2> _loops{};  // [0] the current loop, [1] the one fading out
  std::array<float, 3> _volumes{1.0f, 1.0f, 1.0f};
  std::array<float, kChunk> _scratch{};
  uint64_t _playCount = 0;
  bool _muted = false;
  bool _paused = false;
};

}  // namespace platform
