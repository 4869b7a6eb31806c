#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/sounds.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"

using namespace platform;

namespace {

constexpr int kRate = 22050;

int Peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

std::vector<int16_t> Pull(Mixer& mixer, int count) {
  std::vector<int16_t> out(count);
  mixer.Mix(out.data(), count);
  return out;
}

}  // namespace

// Every effect and song has the length and loudest sample it was designed for, and the same
// seed gives the same samples.
TEST(Synth, EverySoundRendersAtItsDesignedLengthAndPeakAndRepeats) {
  for (const SoundRecipe& recipe : content::EffectRecipes()) {
    SCOPED_TRACE(recipe.name);
    std::vector<int16_t> samples = RenderSound(recipe, kRate, 7);
    EXPECT_EQ(samples.size(), size_t(SoundLength(recipe) * kRate));
    EXPECT_GT(SoundLength(recipe), 0.02f);
    EXPECT_LT(SoundLength(recipe), 1.5f);
    EXPECT_NEAR(Peak(samples), recipe.peak * 32767, 1);
    EXPECT_LT(recipe.peak, 1.0f);  // headroom, so a few at once rarely clip in the mix
    EXPECT_EQ(samples, RenderSound(recipe, kRate, 7));
  }
  for (const Song& song : content::Songs()) {
    SCOPED_TRACE(song.name);
    std::vector<int16_t> samples = RenderSong(song, kRate);
    EXPECT_EQ(samples.size(), size_t(song.lengthBeats * 60.0f / song.bpm * kRate));
    EXPECT_NEAR(Peak(samples), song.peak * 32767, 1);
    EXPECT_EQ(samples, RenderSong(song, kRate));
  }
}

TEST(Synth, NoiseFollowsTheSeedAndSilentOrEmptyRecipesStayQuiet) {
  SoundRecipe noise{"n", {{Wave::Noise, 4000, 4000, 0, 0.001f, 0.05f, 0.05f}}, 0.5f};
  EXPECT_NE(RenderSound(noise, kRate, 1), RenderSound(noise, kRate, 2));
  EXPECT_TRUE(RenderSound(SoundRecipe{"empty", {}, 0.5f}, kRate, 1).empty());
  SoundRecipe mute{"mute", {{Wave::Sine, 440, 440, 0, 0.01f, 0.01f, 0.01f, 0.0f}}, 0.5f};
  EXPECT_EQ(Peak(RenderSound(mute, kRate, 1)), 0);
  // A song note of an instrument that does not exist is skipped, not read out of bounds.
  Song song{"s", 120, 4, {{Wave::Sine, 0.01f, 0.1f, 1}}, {{0, 1, 69, 3, 1}}, 0.5f};
  EXPECT_EQ(Peak(RenderSong(song, kRate)), 0);
}

// A song's notes that ring past the loop's end come back at its start, so the loop has no seam.
TEST(Synth, SongNotesWrapAroundTheLoop) {
  Song song{"s", 60, 2, {{Wave::Sine, 0.01f, 0.5f, 1}}, {{1.9f, 0.5f, 69, 0, 1}}, 0.5f};
  std::vector<int16_t> samples = RenderSong(song, kRate);
  EXPECT_GT(Peak(samples, 0, kRate / 5), 1000);          // the tail at the start
  EXPECT_EQ(Peak(samples, kRate, kRate * 18 / 10), 0);    // silence in between
}

TEST(Mixer, PlaysMutesPausesAndStealsTheOldestVoice) {
  Mixer mixer(kRate);
  mixer.AddSound("beep", std::vector<int16_t>(1000, 10000));
  EXPECT_EQ(Peak(Pull(mixer, 512)), 0);
  EXPECT_FALSE(mixer.Play("nothing"));

  ASSERT_TRUE(mixer.Play("beep", 0.5f));
  EXPECT_EQ(Peak(Pull(mixer, 500)), 5000);
  mixer.SetMuted(true);  // silent, but the sound runs on and ends on time
  EXPECT_EQ(Peak(Pull(mixer, 400)), 0);
  mixer.SetMuted(false);
  std::vector<int16_t> rest = Pull(mixer, 200);
  EXPECT_EQ(Peak(rest, 0, 90), 5000);
  EXPECT_EQ(Peak(rest, 110), 0);
  EXPECT_EQ(mixer.playingVoices(), 0);

  mixer.Play("beep");
  mixer.SetPaused(true);  // silent, and nothing moves on
  EXPECT_EQ(Peak(Pull(mixer, 5000)), 0);
  mixer.SetPaused(false);
  EXPECT_EQ(Peak(Pull(mixer, 900)), 10000);

  // Twice the pitch plays twice as fast; a seventeenth sound takes the oldest voice.
  Mixer fast(kRate);
  fast.AddSound("beep", std::vector<int16_t>(1000, 1000));
  fast.Play("beep", 1.0f, 2.0f);
  std::vector<int16_t> high = Pull(fast, 600);
  EXPECT_EQ(Peak(high, 0, 490), 1000);
  EXPECT_EQ(Peak(high, 510), 0);
  for (int i = 0; i < Mixer::kVoices + 1; ++i) fast.Play("beep");
  EXPECT_EQ(fast.playingVoices(), Mixer::kVoices);
  EXPECT_EQ(Peak(Pull(fast, 10)), 16000);
}

// Loud mixes are clamped to full scale instead of wrapping round.
TEST(Mixer, ClampsInsteadOfWrapping) {
  Mixer mixer(kRate);
  mixer.AddSound("loud", std::vector<int16_t>(100, 30000));
  mixer.Play("loud");
  mixer.Play("loud");
  std::vector<int16_t> out = Pull(mixer, 50);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 32767; }));
}

TEST(Mixer, MusicCrossFadesAndLoops) {
  Mixer mixer(kRate);
  mixer.AddSound("a", std::vector<int16_t>(100, 1000));
  mixer.AddSound("b", std::vector<int16_t>(100, 2000));
  mixer.PlayMusic("a", 0.0f);
  EXPECT_EQ(mixer.music(), "a");
  EXPECT_EQ(Peak(Pull(mixer, 1000)), 1000);  // ten passes of a 100-sample loop
  mixer.PlayMusic("b", 1.0f);
  std::vector<int16_t> fade = Pull(mixer, kRate);
  EXPECT_NEAR(fade[kRate / 2], 1500, 20);  // half of each
  EXPECT_EQ(Pull(mixer, 10)[5], 2000);
  mixer.SetVolume(AudioBus::Music, 0.5f);
  EXPECT_EQ(Pull(mixer, 10)[5], 1000);
  mixer.PlayMusic("", 0.0f);
  EXPECT_EQ(Peak(Pull(mixer, 10)), 0);
  EXPECT_EQ(mixer.music(), "");
}
