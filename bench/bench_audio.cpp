// Cost of one audio callback's mix with every voice busy and a music loop under them (the
// device asks for 512 samples every 23 ms: under 5 % of a core is under 1.16 ms), the
// start-up cost of rendering every sound, and the memory the rendered sounds hold.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/sounds.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"

namespace {

using namespace platform;

constexpr int kCallbackSamples = 512;

Mixer RenderedMixer() {
  Mixer mixer(Audio::kSampleRate);
  uint32_t seed = 1;
  for (const SoundRecipe& recipe : content::EffectRecipes())
    mixer.AddSound(recipe.name, RenderSound(recipe, Audio::kSampleRate, seed++));
  for (const Song& song : content::Songs()) mixer.AddSound(song.name, RenderSong(song, Audio::kSampleRate));
  return mixer;
}

void BM_MixCallbackSixteenVoicesAndMusic(benchmark::State& state) {
  Mixer mixer = RenderedMixer();
  mixer.PlayMusic(content::Sound::kFightMusic, 0.0f);
  std::vector<int16_t> out(kCallbackSamples);
  int round = 0;
  for (auto _ : state) {
    // Keep every voice busy: restart the long fanfare on whichever voice ran out.
    while (mixer.playingVoices() < Mixer::kVoices) mixer.Play(content::Sound::kWin, 0.3f, 0.9f + 0.01f * (round++ % 20));
    mixer.Mix(out.data(), kCallbackSamples);
    benchmark::DoNotOptimize(out.data());
  }
  // Time per mix over the time the samples last, in percent.
  double callbackSeconds = double(kCallbackSamples) / Audio::kSampleRate;
  state.counters["percent_of_a_core"] = benchmark::Counter(
      callbackSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixCallbackSixteenVoicesAndMusic);

void BM_RenderEverySoundAtStartUp(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    Mixer mixer = RenderedMixer();
    bytes = mixer.bytesHeld();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["audio_kib"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_RenderEverySoundAtStartUp)->Unit(benchmark::kMillisecond);

void BM_RenderSongs(benchmark::State& state) {
  for (auto _ : state)
    for (const Song& song : content::Songs()) benchmark::DoNotOptimize(RenderSong(song, Audio::kSampleRate).data());
}
BENCHMARK(BM_RenderSongs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
