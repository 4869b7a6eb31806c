#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kTau = 6.28318530718f;

float Oscillator(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine: {
      // A parabola-based sine, within 0.2 % of the real one and a good deal cheaper.
      float x = phase < 0.5f ? 2.0f * phase : 2.0f * phase - 1.0f;
      float p = x * (1.0f - x);
      float value = 16.0f * p / (5.0f - 4.0f * p);
      return phase < 0.5f ? value : -value;
    }
    case Wave::Square: return phase < 0.5f ? 0.8f : -0.8f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Wave::Noise: return 0.0f;
  }
  return 0.0f;
}

// Rises linearly over `attack`, holds, then falls along a quarter cosine to zero.
float Envelope(float t, float attack, float hold, float decay) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1.0f;
  t -= hold;
  if (t >= decay) return 0.0f;
  float x = 1.0f - t / decay;
  return x * x;
}

// Small, fast and the same everywhere: the noise must not depend on the C library.
struct NoiseSource {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// Scales the mix so its loudest sample sits at `peak` and converts it to 16 bits.
std::vector<int16_t> ToSamples(const std::vector<float>& mix, float peak) {
  float loudest = 0.0f;
  for (float s : mix) loudest = std::max(loudest, std::fabs(s));
  float scale = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0.0f;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale * 32767.0f));
  return out;
}

void AddLayer(const SoundLayer& layer, int sampleRate, NoiseSource& noise, std::vector<float>& mix) {
  float length = layer.attack + layer.hold + layer.decay;
  auto first = static_cast<size_t>(layer.delay * sampleRate);
  auto count = static_cast<size_t>(length * sampleRate);
  float ratio = layer.startHz > 0.0f && layer.endHz > 0.0f ? layer.endHz / layer.startHz : 1.0f;
  // The sweep as a factor per sample: no pow in the loop.
  double hz = layer.startHz;
  double sweep = count > 0 ? std::pow(static_cast<double>(ratio), 1.0 / static_cast<double>(count)) : 1.0;
  float phase = 0.0f;
  float filtered = 0.0f;
  float k = 0.0f;
  for (size_t i = 0; i < count && first + i < mix.size(); ++i, hz *= sweep) {
    float t = static_cast<float>(i) / sampleRate;
    float value;
    if (layer.wave == Wave::Noise) {
      // One-pole low-pass: the cut-off shapes the noise from a hiss to a thud. It moves
      // slowly enough to be worked out every few samples.
      if (i % 16 == 0) k = 1.0f - std::exp(-kTau * static_cast<float>(hz) / sampleRate);
      filtered += k * (noise.Next() - filtered);
      value = filtered;
    } else {
      value = Oscillator(layer.wave, phase);
      phase += static_cast<float>(hz) / sampleRate;
      phase -= std::floor(phase);
    }
    mix[first + i] += value * layer.gain * Envelope(t, layer.attack, layer.hold, layer.decay);
  }
}

}  // namespace

float SoundLength(const SoundRecipe& recipe) {
  float length = 0.0f;
  for (const SoundLayer& layer : recipe.layers)
    length = std::max(length, layer.delay + layer.attack + layer.hold + layer.decay);
  return length;
}

std::vector<int16_t> RenderSound(const SoundRecipe& recipe, int sampleRate, uint32_t seed) {
  std::vector<float> mix(static_cast<size_t>(SoundLength(recipe) * sampleRate));
  NoiseSource noise{seed};
  for (const SoundLayer& layer : recipe.layers) AddLayer(layer, sampleRate, noise, mix);
  return ToSamples(mix, recipe.peak);
}

std::vector<int16_t> RenderSong(const Song& song, int sampleRate) {
  float secondsPerBeat = 60.0f / std::max(song.bpm, 1.0f);
  std::vector<float> mix(static_cast<size_t>(song.lengthBeats * secondsPerBeat * sampleRate));
  if (mix.empty()) return {};
  NoiseSource noise{0x5eed};
  for (const Note& note : song.notes) {
    if (note.instrument < 0 || note.instrument >= static_cast<int>(song.instruments.size())) continue;
    const Instrument& instrument = song.instruments[note.instrument];
    float hz = 440.0f * std::pow(2.0f, (note.pitch - 69) / 12.0f);
    float held = std::max(note.beats * secondsPerBeat - instrument.attack, 0.0f);
    float length = instrument.attack + held + instrument.decay;
    size_t at = static_cast<size_t>(note.beat * secondsPerBeat * sampleRate) % mix.size();
    auto count = std::min(static_cast<size_t>(length * sampleRate), mix.size());
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i, at = at + 1 < mix.size() ? at + 1 : 0) {
      float t = static_cast<float>(i) / sampleRate;
      float level = Envelope(t, instrument.attack, held, instrument.decay);
      float value = instrument.wave == Wave::Noise ? noise.Next() : Oscillator(instrument.wave, phase);
      mix[at] += value * level * instrument.gain * note.velocity;
      phase += hz / sampleRate;
      phase -= std::floor(phase);
    }
  }
  return ToSamples(mix, song.peak);
}

}  // namespace platform
