#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_fixture.h"
#include "content/level_scene.h"
#include "content/sounds.h"
#include "model/haptic_pulses.h"
#include "platform/audio/audio.h"
#include "platform/haptics.h"
#include "platform/settings.h"
#include "scenario/level_fixture.h"
#include "tools/autoplay.h"

namespace {

namespace Pulses = Client::HapticPulses;
using Client::Characters::SuperAttackType;

// Every vibration asked of the device while it lives, in milliseconds.
struct FeltPulses {
  FeltPulses() {
    platform::Haptics::Device() = [this](int milliseconds) { pulses.push_back(milliseconds); };
  }
  ~FeltPulses() { platform::Haptics::Device() = nullptr; }
  long count(int milliseconds) const { return std::count(pulses.begin(), pulses.end(), milliseconds); }

  std::vector<int> pulses;
};

// The hero's own blows are felt, the enemy's are not: a fight with no taps (the enemy strikes
// alone) is still; a super attack is felt once for each of its blows.
TEST(HapticsScenario, OnlyTheHerosBlowsAreFelt) {
  FeltPulses felt;
  test::BattleFixture battle;
  battle.hero->setSuperAttackType(SuperAttackType::Flash);
  battle.StartBattle();
  int health = battle.heroHealth().current();
  ASSERT_TRUE(battle.StepUntil([&] { return battle.heroHealth().current() < health; }, 60 * 10));
  EXPECT_TRUE(felt.pulses.empty());

  battle.enemyHealth().Reset(1000, 1000);
  battle.hero->BeginSuperAttack();
  ASSERT_TRUE(battle.StepUntil([&] { return !battle.hero->isSuperAttack(); }, 60 * 10));
  EXPECT_EQ(felt.count(Pulses::kSuperBlow), 8) << "Flash's eight blows";
  EXPECT_EQ(felt.pulses.size(), 8u);
}

// A level played by touch: each landed strike a tap, the victory a thump, once; muted sound or
// the switch turned off: nothing at all. The mute button takes vibration with it.
TEST(HapticsScenario, AFightWonIsFeltUnlessMutedOrSwitchedOff) {
  struct Case {
    const char* name;
    int muted;
    int off;
  };
  for (const Case& c : {Case{"on", 0, 0}, Case{"muted", 1, 0}, Case{"switched off", 0, 1}}) {
    SCOPED_TRACE(c.name);
    FeltPulses felt;
    test::LevelFixture game(1, 1, [&] {
      platform::Settings::WriteInt(content::kMutedKey, c.muted);
      platform::Settings::WriteInt(content::kHapticsOffKey, c.off);
    });
    content::InstallSounds(platform::Audio::Get());
    tools::AutoplayBot::Start(1, 4.0f);
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown(content::LevelNames::kWinLabel) != nullptr; }, 60 * 120));
    if (c.muted || c.off) {
      EXPECT_TRUE(felt.pulses.empty());
      continue;
    }
    EXPECT_GE(felt.count(Pulses::kStrike), 5);
    EXPECT_GE(felt.count(Pulses::kSuperBlow), 1) << "the bot fires the super attack once it is ready";
    EXPECT_EQ(felt.count(Pulses::kVictory), 1);
    EXPECT_EQ(felt.pulses.back(), Pulses::kVictory);
    content::ToggleMute();
    EXPECT_FALSE(platform::Haptics::Get().enabled());
    content::ToggleMute();
    EXPECT_TRUE(platform::Haptics::Get().enabled());
  }
}

}  // namespace
