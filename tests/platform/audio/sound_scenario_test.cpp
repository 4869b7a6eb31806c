#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_fixture.h"
#include "content/sounds.h"
#include "platform/audio/audio.h"
#include "platform/ui/text.h"
#include "scenario/level_fixture.h"
#include "test_support.h"

using namespace platform;

namespace {

struct FightSound {
  std::vector<int16_t> samples;  // what the device wrote
  double strikeSeconds = -1.0;   // wall time of the first strike since the device opened
};

// Plays level 1's fight (a passive hero: the enemy strikes first) in real time through SDL's file audio driver until half a second
// after the first strike, and reads back what was written.
FightSound RecordFight(bool muted, std::string* skip) {
  test::TempDir dir;
  std::string file = (dir.path() / "out.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  FightSound result;
  {
    test::BattleFixture battle(1, true);
    battle.engine.settings().WriteInt(content::kMutedKey, muted ? 1 : 0);
    Audio& audio = Audio::Get();
    if (!audio.OpenDevice(skip)) return result;
    content::InstallSounds(audio);
    audio.SetVolume(AudioBus::Music, 0.0f);  // only the fight's effects are measured
    // No taps: a tap's swing would be heard before any strike lands.
    using Clock = std::chrono::steady_clock;
    auto since = [opened = Clock::now()] { return std::chrono::duration<double>(Clock::now() - opened).count(); };
    int fullHealth = 0;  // both fighters' health is set a few frames into the fight
    for (int frame = 0; frame < 60 * 8; ++frame) {
      battle.engine.Step();
      int health = battle.heroHealth().current() + battle.enemyHealth().current();
      fullHealth = std::max(fullHealth, health);
      bool struck = health < fullHealth;
      if (struck && result.strikeSeconds < 0) result.strikeSeconds = since();
      if (result.strikeSeconds >= 0 && since() > result.strikeSeconds + 0.5) break;
      double ahead = (frame + 1) / 60.0 - since();
      if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
  }  // the engine's end closes the device and flushes the file
  std::string bytes = test::ReadFile(file);
  result.samples.resize(bytes.size() / 2);
  std::copy_n(bytes.data(), result.samples.size() * 2, reinterpret_cast<char*>(result.samples.data()));
  return result;
}

int Peak(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

}  // namespace

// A fight is silent until the first strike lands and heard from then on; muted, never.
TEST(SoundScenario, AFightIsHeardFromItsFirstStrikeAndMutedIsSilent) {
  std::string skip;
  FightSound loud = RecordFight(false, &skip);
  if (!skip.empty()) GTEST_SKIP() << skip;
  ASSERT_GT(loud.strikeSeconds, 0.2);
  ASSERT_FALSE(loud.samples.empty());
  auto strike = static_cast<size_t>(loud.strikeSeconds * Audio::kSampleRate);
  size_t margin = Audio::kSampleRate / 10;  // the device's buffers and the frame's length
  EXPECT_EQ(Peak(loud.samples, 0, strike - margin), 0);
  EXPECT_GT(Peak(loud.samples, strike - margin, loud.samples.size()), 3000);

  FightSound quiet = RecordFight(true, &skip);
  ASSERT_FALSE(quiet.samples.empty());
  EXPECT_EQ(Peak(quiet.samples, 0, quiet.samples.size()), 0);
}

// The sound button of the lobby's settings and the M key toggle mute, store it at once, and
// the next start honours what was stored.
TEST(SoundScenario, MuteFromTheLobbyIsStoredAndHonouredAtTheNextStart) {
  test::LevelFixture level(1);
  Audio& audio = Audio::Get();
  content::InstallSounds(audio);
  ASSERT_FALSE(audio.muted());
  ASSERT_TRUE(level.Click("SettingsButton"));
  ASSERT_TRUE(level.Click("SoundButton"));
  level.Seconds(0.1f);
  EXPECT_TRUE(audio.muted());
  EXPECT_EQ(level.engine.settings().ReadInt(content::kMutedKey), 1);
  EXPECT_EQ(level.Shown("SoundButton")->FindComponentDownward<ui::Text>()->text, "SOUND OFF");
  level.TapKey(Key::M);
  EXPECT_FALSE(audio.muted());
  EXPECT_EQ(level.engine.settings().ReadInt(content::kMutedKey), 0);
  level.Seconds(0.1f);
  EXPECT_EQ(level.Shown("SoundButton")->FindComponentDownward<ui::Text>()->text, "SOUND ON");

  level.engine.settings().WriteInt(content::kMutedKey, 1);
  Audio nextStart;
  content::InstallSounds(nextStart);
  EXPECT_TRUE(nextStart.muted());
}
