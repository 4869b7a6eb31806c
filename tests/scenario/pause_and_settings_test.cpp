// The fight's pause and the lobby's settings, played with the scripted pointer and keys.
#include <gtest/gtest.h>

#include <string>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "content/dressing/lobby_dressing.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "model/stored_keys.h"
#include "platform/audio/audio.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "scenario/level_fixture.h"
#include "ui/tutorial/tutorial1.h"

using Client::Characters::EnemyCharacter;
using Client::Characters::PlayerCharacter;
using namespace content::LevelNames;
namespace Keys = Client::StoredKeys;

namespace {

// Drives the game through its own buttons and keys, then checks what the player sees, what the
// settings store holds and what the clock, audio and models report. The pause tests start a fight
// from the lobby and compare whole snapshots of it, taken before and after time spent behind the
// dialog. The settings tests stay in the lobby, where one back key closes an open dialog or, with
// none open, asks about quitting. Hero and enemy are looked up at each use and dereferenced
// unchecked, so both must be registered in the scene by then.
PlayerCharacter& Hero() { return *Vantel::SceneLinkRegistrator::GetLink<PlayerCharacter>(); }
EnemyCharacter& Enemy() { return *Vantel::SceneLinkRegistrator::GetLink<EnemyCharacter>(); }

// What the fight is at a moment: everything a pause must keep as it is.
struct FightState {
  // Equality is memberwise and exact, floats included, with no tolerance: a single frame of game
  // time or animation behind the pause makes two snapshots differ.
  double time;
  int heroHealth, enemyHealth;
  PlayerCharacter::State hero;
  EnemyCharacter::State enemy;
  glm::vec3 heroAt, enemyAt;
  float heroClip, enemyClip;
  bool operator==(const FightState&) const = default;
};

FightState Now() {
  // Progress of the clip on animator layer 0, so a fighter that stands in place but keeps
  // animating still counts as moving.
  auto clip = [](Client::Characters::Fighter& f) { return f._body.animator()->CurrentState(0).progress; };
  // Filled by position: the values must stay in the order of the struct's fields, where swapping
  // the two healths or the two places would still compile.
  return {platform::GameTime::now(),       Hero()._body.health().current(), Enemy()._body.health().current(),
          Hero().state(),                  Enemy().state(),                 Hero().sceneObject()->position(),
          Enemy().sceneObject()->position(), clip(Hero()),                  clip(Enemy())};
}

// A fight under way: started from the lobby, a second of tapping in.
void StartFighting(test::LevelFixture& game) {
  // ASSERT_TRUE returns from this helper only, which is why it returns void; the calling test runs
  // on after a failure here.
  ASSERT_TRUE(game.Click(kFightButton));
  ASSERT_TRUE(game.StepUntil([] { return Hero().isBattle(); }));
  // Tapping begins only once the hero is in battle and is never switched off here, so the taps
  // also go on behind a pause.
  game.engine.scriptedInput()->SetAutoTap(4, {270, 700});
  game.Seconds(1.5f);
}

// Both ways of pausing run in turn on the same fight, so the second round also shows that a
// resumed fight can be paused again.
TEST(Pause, TimeStopsBehindThePauseAndTheFightGoesOnFromWhereItStood) {
  test::LevelFixture game(2);
  StartFighting(game);
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the back key" : "the button");
    if (byKey)
      game.TapKey(platform::Key::Escape);
    else
      ASSERT_TRUE(game.Click("PauseButton"));
    ASSERT_NE(game.Shown("PauseDialog"), nullptr);
    // Taken once the dialog is up, so frames spent opening it don't count against the pause.
    FightState paused = Now();
    // The taps go on, and the fight's keys are pressed: none of it reaches the fight.
    for (platform::Key key : {platform::Key::Space, platform::Key::F1, platform::Key::F2}) game.TapKey(key);
    game.Seconds(3.0f);
    EXPECT_TRUE(Now() == paused) << "the fight stood still";
    EXPECT_NE(game.Shown("PauseDialog"), nullptr);

    if (byKey)
      game.TapKey(platform::Key::Escape);
    else
      ASSERT_TRUE(game.Click("ResumeButton"));
    EXPECT_EQ(game.Shown("PauseDialog"), nullptr);
    // Only the health is compared here; the clock may already have moved while the resume was
    // being handled.
    EXPECT_EQ(Now().enemyHealth, paused.enemyHealth) << "resumed where it stood";
    game.Seconds(1.0f);
    // One second played must add at least 0.9 to the game clock, which leaves a tenth for frame
    // rounding.
    EXPECT_GT(platform::GameTime::now(), paused.time + 0.9);
    EXPECT_FALSE(Now() == paused) << "and goes on";
  }
}

TEST(Pause, GivingUpLosesTheFightThroughTheDefeat) {
  test::LevelFixture game(2);
  // Read before the fight, as the loss itself lowers it.
  float speed = game.enemyModel().attackSpeed().value();
  StartFighting(game);
  ASSERT_TRUE(game.Click("PauseButton"));
  ASSERT_TRUE(game.Click("GiveUpButton"));
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kFailScreen) != nullptr; }, 5));
  // The defeat is reached from a paused game, so giving up has to set time running again.
  EXPECT_FALSE(platform::GameTime::stopped());
  // The whole list is compared: a loss reported twice, or a second start, would fail here.
  EXPECT_EQ(game.events(), (std::vector<std::string>{"Start Level 2", "Fail Level 2"}));
  EXPECT_LT(game.enemyModel().attackSpeed().value(), speed) << "a loss, as the fail state counts it";
  ASSERT_TRUE(game.Click(kRetryButton));
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown(kFightButton) != nullptr; }, 200));
  EXPECT_EQ(game.levelNumber(), 2);
}

TEST(Settings, VolumesAndVibrationAreStoredAndTheVolumesApplied) {
  test::LevelFixture game(2);
  ASSERT_TRUE(game.Click("SettingsButton"));
  ASSERT_NE(game.Shown("SettingsDialog"), nullptr);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Click("MusicDown"));
  // A step is 10: were the top not held, up and down would give 110 and then 100, not the 90
  // expected below.
  ASSERT_TRUE(game.Click("EffectsUp"));  // already full
  ASSERT_TRUE(game.Click("EffectsDown"));
  ASSERT_TRUE(game.Click("VibrationButton"));
  ASSERT_TRUE(game.Click("ShakeButton"));
  // The fallback of 1 differs from the expected 0, so a key that was never written fails the
  // check. This key stores "on", while the vibration key stores "off".
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kScreenShake, 1), 0) << "no camera shake";
  EXPECT_EQ(game.Shown("ShakeButton")->FindComponentDownward<platform::ui::Text>()->text, "SHAKE OFF");
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kMusicVolume), 70);
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kEffectsVolume), 90);
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kHapticsOff), 1) << "vibration off";
  platform::Audio& audio = platform::Audio::Get();
  EXPECT_FLOAT_EQ(audio.volume(platform::AudioBus::Effects), 0.9f);
  // Full volume on the music bus need not be 1, so it is worked back from the 70% setting and used
  // as the measure below.
  float fullMusic = audio.volume(platform::AudioBus::Music) / 0.7f;
  EXPECT_EQ(game.Shown("Music")->Find("Value")->Get<platform::ui::Text>()->text, "Music  70%");
  EXPECT_EQ(game.Shown("VibrationButton")->FindComponentDownward<platform::ui::Text>()->text, "VIBRATION OFF");

  // Down to silence and no further; the back key closes the dialog.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(game.Click("MusicDown"));
  // From 70, seven of the nine presses reach 0 and two more push against the floor.
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kMusicVolume), 0);
  EXPECT_FLOAT_EQ(audio.volume(platform::AudioBus::Music), 0.0f);
  ASSERT_TRUE(game.Click("MusicUp"));
  // One press up gives 10% at once, so the presses below zero were not saved up.
  EXPECT_FLOAT_EQ(audio.volume(platform::AudioBus::Music), fullMusic * 0.1f);
  game.TapKey(platform::Key::Escape);
  EXPECT_EQ(game.Shown("SettingsDialog"), nullptr);
  EXPECT_EQ(game.Shown("QuitDialog"), nullptr) << "the key closed the settings, nothing more";
}

TEST(Settings, ResetIsAskedFirstAndKeepsOnlyTheDeviceSettings) {
  test::LevelFixture game(4, 1, [] {
    platform::Settings::WriteInt("money", 500);
    platform::Settings::WriteInt("PlayerTop", 9000);
    platform::Settings::WriteInt(Client::Players::PlayerModel::kExperienceKey, 3);
    // The three device settings get values other than their defaults where a default is known
    // here, so that surviving the reset can be told from being set anew.
    platform::Settings::WriteInt(Keys::kMusicVolume, 40);
    platform::Settings::WriteInt(Keys::kMuted, 1);
    platform::Settings::WriteInt(Keys::kScreenShake, 0);
  });
  // Counted before the reset, to show afterwards that fewer elements are open.
  int opened = game.playerModel().openElementsCount();
  ASSERT_TRUE(game.Click("SettingsButton"));
  ASSERT_TRUE(game.Click("ResetButton"));
  ASSERT_NE(game.Shown("ResetDialog"), nullptr);
  ASSERT_TRUE(game.Click("KeepButton"));
  EXPECT_EQ(game.Shown("ResetDialog"), nullptr);
  EXPECT_EQ(game.money().amount(), 500) << "kept when the player thinks better of it";
  EXPECT_EQ(game.levelNumber(), 4);

  // Pressed without opening the settings again: keeping the progress closed only the question.
  ASSERT_TRUE(game.Click("ResetButton"));
  ASSERT_TRUE(game.Click("ConfirmResetButton"));
  // Waits for both the level number and the lobby, since either alone could hold before the new
  // game is up.
  ASSERT_TRUE(game.StepUntil([&] { return game.levelNumber() == 1 && game.Shown("LobbyScreen") != nullptr; }, 200));
  game.engine.RunFrames(3);
  EXPECT_EQ(game.money().amount(), 0);
  EXPECT_EQ(game.playerModel().openElementsExperience(), 0);
  EXPECT_LT(game.playerModel().openElementsCount(), opened);
  // Asks whether the keys exist, as reading them with a fallback could not tell an erased value
  // from a default one. The new lobby is already running, so it must not have written them back
  // either.
  for (const char* key : {"money", "level", "PlayerTop", "tutorial1.is-complete", "pm._openElementsExperience"})
    EXPECT_FALSE(platform::Settings::Has(key)) << key;
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kMusicVolume), 40);
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kMuted), 1);
  EXPECT_EQ(platform::Settings::ReadInt(Keys::kScreenShake, 1), 0);
  // Looked up only now, in the scene that stands after the reset.
  auto* tutorial = game.scene()->Find("Level/" + std::string(content::kTutorialName))->Get<Client::Tutorials::Tutorial1>();
  EXPECT_TRUE(tutorial->isWaitingForPlayer()) << "a new player's first level, with its lesson";
}

}  // namespace

namespace {

// Three ways out of the question are tried in one game: the stay button, the back key again, and
// the quit button, which alone may request the quit.
TEST(QuitAsked, TheBackKeyAsksBeforeTheGameQuits) {
  test::LevelFixture game(2);
  game.TapKey(platform::Key::Escape);
  ASSERT_NE(game.Shown("QuitDialog"), nullptr);
  EXPECT_FALSE(game.engine.quitRequested());
  ASSERT_TRUE(game.Click("StayButton"));
  EXPECT_EQ(game.Shown("QuitDialog"), nullptr);
  game.TapKey(platform::Key::Escape);
  game.TapKey(platform::Key::Escape);
  EXPECT_EQ(game.Shown("QuitDialog"), nullptr) << "the key again closes the question";
  EXPECT_FALSE(game.engine.quitRequested());
  game.TapKey(platform::Key::Escape);
  ASSERT_TRUE(game.Click("QuitButton"));
  EXPECT_TRUE(game.engine.quitRequested());
}

}  // namespace
