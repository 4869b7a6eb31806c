#pragma once
// Sounds made from code: a sound is a few layers of oscillators or filtered noise, each with
// a pitch sweep and an envelope; a song is notes on a beat grid played by simple instruments.
// Both render once into 16-bit mono samples, scaled so the loudest sample sits at `peak`.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct SoundLayer {
  Wave wave = Wave::Sine;
  float startHz = 440.0f;  // pitch (noise: the low-pass cut-off) at the start ...
  float endHz = 440.0f;    // ... sweeping exponentially to this at the end of the layer
  float delay = 0.0f;      // seconds before the layer starts
  float attack = 0.005f;   // seconds to full level
  float hold = 0.0f;       // seconds at full level
  float decay = 0.2f;      // seconds from full level to silence
  float gain = 1.0f;
};

struct SoundRecipe {
  std::string name;
  std::vector<SoundLayer> layers;
  float peak = 0.7f;  // loudest sample as a fraction of full scale
};

struct Instrument {
  Wave wave = Wave::Square;
  float attack = 0.01f;
  float decay = 0.3f;  // seconds a note takes to fade after its attack
  float gain = 1.0f;
};

struct Note {
  float beat = 0.0f;   // when, in beats from the start of the loop
  float beats = 1.0f;  // how long the key is held
  int pitch = 60;      // semitones, 69 = 440 Hz
  int instrument = 0;
  float velocity = 1.0f;
};

struct Song {
  std::string name;
  float bpm = 120.0f;
  float lengthBeats = 16.0f;  // the loop's length; notes ringing past the end wrap to the start
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  float peak = 0.5f;
};

// Length of a sound in seconds: its longest layer.
float SoundLength(const SoundRecipe& recipe);
// Same recipe and seed, same samples (the noise comes from the seed).
std::vector<int16_t> RenderSound(const SoundRecipe& recipe, int sampleRate, uint32_t seed);
// One seamless loop of the song.
std::vector<int16_t> RenderSong(const Song& song, int sampleRate);

}  // namespace platform
