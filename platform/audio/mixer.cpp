/*
 * Turns stored samples into an output stream by summing effect voices and two music loops. Play
 * and PlayMusic only set up voice and loop state; Mix later advances it chunk by chunk, adding
 * everything up in a float buffer before clamping to 16 bits. Voices and loops refer to sounds by
 * index, with -1 for none, so sounds are replaced in place and never removed.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

void Mixer::AddSound(std::string name, std::vector<int16_t> samples) {
  int existing = Find(name);
  if (existing >= 0) {
    _sounds[existing].samples = std::move(samples);
    return;
  }
  _sounds.push_back({std::move(name), std::move(samples)});
}

size_t Mixer::bytesHeld() const {
  size_t bytes = 0;
  for (const Sound& sound : _sounds) bytes += sound.samples.size() * sizeof(int16_t);
  return bytes;
}

int Mixer::Find(std::string_view name) const {
  for (size_t i = 0; i < _sounds.size(); ++i)
    if (_sounds[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Mixer::Play(std::string_view name, float volume, float pitch) {
  int sound = Find(name);
  if (sound < 0) return false;
  // A free voice ends the search; otherwise the lowest start number wins, and the sound on that
  // voice is cut off.
  Voice* chosen = &_voices[0];
  for (Voice& voice : _voices) {
    if (voice.sound < 0) {
      chosen = &voice;
      break;
    }
    if (voice.started < chosen->started) chosen = &voice;
  }
  *chosen = Voice{sound, 0.0, std::clamp(pitch, 0.25f, 4.0f), std::max(volume, 0.0f), ++_playCount};
  return true;
}

void Mixer::FadeTo(Loop& loop, float target, float seconds, int sampleRate) {
  loop.target = target;
  float samples = std::max(seconds, 0.0f) * sampleRate;
  // A fade shorter than one sample jumps to the target, which also avoids dividing by zero.
  if (samples < 1.0f) {
    loop.gain = target;
    loop.rate = 0.0f;
    return;
  }
  // The rate starts from the present gain: a loop caught at 0.5 and sent to 0 over 100 samples
  // loses 0.005 per sample, so the fade still takes its full time.
  loop.rate = std::fabs(target - loop.gain) / samples;
}

void Mixer::PlayMusic(std::string_view name, float fadeSeconds) {
  // An unknown name also gives -1 and therefore fades to silence, as an empty one does.
  int sound = name.empty() ? -1 : Find(name);
  if (sound == _loops[0].sound) return;
  // The current loop becomes the one fading out; a loop still fading from before stops.
  _loops[1] = _loops[0];
  FadeTo(_loops[1], 0.0f, fadeSeconds, _sampleRate);
  _loops[0] = Loop{sound, 0, 0.0f, 0.0f, 0.0f};
  if (sound >= 0) FadeTo(_loops[0], 1.0f, fadeSeconds, _sampleRate);
}

std::string_view Mixer::music() const {
  return _loops[0].sound >= 0 ? std::string_view(_sounds[_loops[0].sound].name) : std::string_view();
}

void Mixer::SetVolume(AudioBus bus, float volume) { _volumes[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f); }

int Mixer::playingVoices() const {
  return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.sound >= 0; }));
}

void Mixer::Mix(int16_t* out, int count) {
  // Returning before any position or gain moves lets everything resume where it stopped.
  if (_paused) {
    std::memset(out, 0, sizeof(int16_t) * static_cast<size_t>(std::max(count, 0)));
    return;
  }
  // The scratch buffer holds one chunk, so a request for 2500 samples is mixed as 1024, 1024 and
  // 452.
  for (int done = 0; done < count; done += kChunk) MixChunk(out + done, std::min(kChunk, count - done));
}

void Mixer::MixChunk(int16_t* out, int count) {
  std::fill_n(_scratch.begin(), count, 0.0f);
  float effects = _volumes[static_cast<int>(AudioBus::Effects)];
  for (Voice& voice : _voices) {
    if (voice.sound < 0) continue;
    const std::vector<int16_t>& samples = _sounds[voice.sound].samples;
    // Interpolation reads one sample ahead, so a voice ends on reaching the last sample. An empty
    // sound gives -1 here and ends at once.
    double last = static_cast<double>(samples.size()) - 1.0;
    float gain = voice.volume * effects;
    for (int i = 0; i < count; ++i) {
      if (voice.position >= last) {
        voice.sound = -1;
        break;
      }
      auto index = static_cast<size_t>(voice.position);
      float fraction = static_cast<float>(voice.position - static_cast<double>(index));
      // At position 2.25, between samples of 100 and 200, this gives 125.
      float value = samples[index] + (samples[index + 1] - samples[index]) * fraction;
      _scratch[i] += value * gain;
      voice.position += voice.step;
    }
  }
  float music = _volumes[static_cast<int>(AudioBus::Music)];
  for (Loop& loop : _loops) {
    if (loop.sound < 0) continue;
    const std::vector<int16_t>& samples = _sounds[loop.sound].samples;
    if (samples.empty()) continue;
    for (int i = 0; i < count; ++i) {
      if (loop.gain < loop.target) loop.gain = std::min(loop.gain + loop.rate, loop.target);
      else if (loop.gain > loop.target) loop.gain = std::max(loop.gain - loop.rate, loop.target);
      _scratch[i] += samples[loop.position] * loop.gain * music;
      if (++loop.position >= samples.size()) loop.position = 0;
    }
    // The target is tested too, because a loop about to fade in may also have zero gain.
    if (loop.gain <= 0.0f && loop.target <= 0.0f) loop.sound = -1;
  }
  // Muting acts only on the finished sum, after positions and fades have advanced.
  float master = _muted ? 0.0f : _volumes[static_cast<int>(AudioBus::Master)];
  for (int i = 0; i < count; ++i)
    out[i] = static_cast<int16_t>(std::clamp(_scratch[i] * master, -32768.0f, 32767.0f));
}

}  // namespace platform
