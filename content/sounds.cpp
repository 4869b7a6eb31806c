/*
 * Describes the game's effects and music as data, renders them to samples and hands those to the
 * audio under the names they are played by. EffectRecipes and Songs supply the descriptions,
 * RenderSounds turns them into samples, and InstallSounds applies the stored settings before
 * adding the result. Components then start sounds and music by name. The mute and vibration
 * switches live in the settings, and whatever changes either of them must call ApplyHapticsSwitch
 * afterwards, because vibration depends on both.
 */
#include "content/sounds.h"

#include <array>

#include "content/hero_sets/hero_set.h"
#include "platform/audio/audio.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/panels/sound_settings.h"

namespace content {

using platform::Instrument;
using platform::Note;
using platform::Song;
using platform::SoundLayer;
using platform::SoundRecipe;
using platform::Wave;

namespace {

// Vibration goes with the sound: muted is quiet in the hand too.
void ApplyHapticsSwitch() {
  // Either switch is enough to silence the vibration, so turning the sound back on does not bring
  // it back for a player who has switched it off. A setting never stored reads as 0, which leaves
  // it on.
  bool off = platform::Audio::Get().muted() || platform::Settings::ReadInt(kHapticsOffKey, 0) != 0;
  platform::Haptics::Get().SetEnabled(!off);
}

// wave, start Hz, end Hz, delay, attack, hold, decay, gain
SoundLayer Layer(Wave wave, float startHz, float endHz, float delay, float attack, float hold, float decay,
                 float gain = 1.0f) {
  return {wave, startHz, endHz, delay, attack, hold, decay, gain};
}

// A super attack: a rising charge, then a blow; each hero its own colour.
SoundRecipe SuperAttackRecipe(const std::string& type, Wave charge, float fromHz, float toHz, float boomHz) {
  // The charge swells for 0.2 seconds and is dying away when both layers of the blow enter at
  // 0.24, so the two overlap slightly instead of leaving a gap. The low tone falls to 0.4 of its
  // start: from 100 Hz it would end at 40.
  return {Sound::SuperAttack(type),
          {Layer(charge, fromHz, toHz, 0.0f, 0.2f, 0.0f, 0.08f, 0.5f),
           Layer(Wave::Noise, 3000.0f, 300.0f, 0.24f, 0.003f, 0.0f, 0.3f, 1.0f),
           Layer(Wave::Sine, boomHz, boomHz * 0.4f, 0.24f, 0.003f, 0.04f, 0.26f, 1.0f)},
          0.8f};
}

// One note per step of `stepBeats`; 0 rests.
void AddSteps(Song& song, int instrument, float stepBeats, float firstBeat, const std::vector<int>& pitches,
              float velocity = 1.0f, float holdSteps = 1.0f) {
  // A rest adds no note but still takes up its step, because the beat comes from the index. With
  // half-beat steps from beat 0, the pitches 72, 0, 76 sound at beats 0 and 1. `holdSteps` below 1
  // leaves a gap before the next step.
  for (size_t i = 0; i < pitches.size(); ++i) {
    if (pitches[i] <= 0) continue;
    song.notes.push_back({firstBeat + static_cast<float>(i) * stepBeats, stepBeats * holdSteps, pitches[i], instrument,
                          velocity});
  }
}

}  // namespace

// The layers of a recipe sound together, each offset by its own delay, which is how the tunes are
// made: the win plays three single notes 0.12 seconds apart, then three layers at once at 0.36 as
// the closing chord.
std::vector<SoundRecipe> EffectRecipes() {
  std::vector<SoundRecipe> recipes = {
      {Sound::kHit,
       {Layer(Wave::Noise, 3500.0f, 500.0f, 0.0f, 0.002f, 0.0f, 0.10f),
        Layer(Wave::Sine, 190.0f, 70.0f, 0.0f, 0.002f, 0.01f, 0.12f, 0.9f)},
       0.55f},
      {Sound::kHeavyHit,
       {Layer(Wave::Noise, 2500.0f, 200.0f, 0.0f, 0.002f, 0.02f, 0.25f),
        Layer(Wave::Sine, 130.0f, 40.0f, 0.0f, 0.002f, 0.03f, 0.30f, 1.0f),
        Layer(Wave::Square, 90.0f, 45.0f, 0.0f, 0.002f, 0.0f, 0.2f, 0.25f)},
       0.8f},
      {Sound::kZap,
       {Layer(Wave::Square, 1400.0f, 300.0f, 0.0f, 0.002f, 0.0f, 0.14f, 0.6f),
        Layer(Wave::Noise, 6000.0f, 2000.0f, 0.0f, 0.002f, 0.0f, 0.1f, 1.0f)},
       0.5f},
      {Sound::kWhoosh, {Layer(Wave::Noise, 300.0f, 2500.0f, 0.0f, 0.07f, 0.0f, 0.12f)}, 0.3f},
      // Low and round, under the crack of a heavy blow.
      {Sound::kThump,
       {Layer(Wave::Sine, 95.0f, 38.0f, 0.0f, 0.002f, 0.04f, 0.28f, 1.0f),
        Layer(Wave::Triangle, 60.0f, 30.0f, 0.0f, 0.002f, 0.02f, 0.22f, 0.5f),
        Layer(Wave::Noise, 700.0f, 120.0f, 0.0f, 0.002f, 0.0f, 0.12f, 0.5f)},
       0.85f},
      // Air rushing past as the camera swings in.
      {Sound::kCameraWhoosh,
       {Layer(Wave::Noise, 250.0f, 1800.0f, 0.0f, 0.16f, 0.04f, 0.22f),
        Layer(Wave::Noise, 600.0f, 3500.0f, 0.08f, 0.1f, 0.0f, 0.16f, 0.4f)},
       0.35f},
      {Sound::kClick,
       {Layer(Wave::Sine, 1600.0f, 1100.0f, 0.0f, 0.001f, 0.0f, 0.035f),
        Layer(Wave::Triangle, 800.0f, 800.0f, 0.0f, 0.001f, 0.0f, 0.03f, 0.5f)},
       0.45f},
      {Sound::kCoin,
       {Layer(Wave::Square, 988.0f, 988.0f, 0.0f, 0.002f, 0.05f, 0.02f),
        Layer(Wave::Square, 1319.0f, 1319.0f, 0.06f, 0.002f, 0.05f, 0.18f)},
       0.35f},
      {Sound::kTick, {Layer(Wave::Square, 2100.0f, 1800.0f, 0.0f, 0.001f, 0.0f, 0.025f)}, 0.3f},
      {Sound::kWin,
       {Layer(Wave::Triangle, 523.0f, 523.0f, 0.00f, 0.005f, 0.08f, 0.10f),
        Layer(Wave::Triangle, 659.0f, 659.0f, 0.12f, 0.005f, 0.08f, 0.10f),
        Layer(Wave::Triangle, 784.0f, 784.0f, 0.24f, 0.005f, 0.08f, 0.10f),
        Layer(Wave::Triangle, 1047.0f, 1047.0f, 0.36f, 0.005f, 0.30f, 0.45f),
        Layer(Wave::Square, 262.0f, 262.0f, 0.36f, 0.005f, 0.30f, 0.45f, 0.25f),
        Layer(Wave::Square, 392.0f, 392.0f, 0.36f, 0.005f, 0.30f, 0.45f, 0.2f)},
       0.45f},  // it lands with the coins and the music: kept clear of clipping
      {Sound::kFail,
       {Layer(Wave::Saw, 392.0f, 370.0f, 0.00f, 0.01f, 0.12f, 0.10f),
        Layer(Wave::Saw, 349.0f, 330.0f, 0.25f, 0.01f, 0.12f, 0.10f),
        Layer(Wave::Saw, 311.0f, 262.0f, 0.50f, 0.01f, 0.25f, 0.45f),
        Layer(Wave::Sine, 98.0f, 82.0f, 0.50f, 0.01f, 0.25f, 0.45f, 0.6f)},
       0.5f},
  };
  // One super attack per hero set, named after the set, so a new set gets its sound without an
  // entry in the list above. These come last, which leaves the positions of the fixed effects
  // unchanged.
  for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets) {
    SuperAttackSound sound = HeroSetOf(set.type).sound();
    recipes.push_back(SuperAttackRecipe(std::string(set.name), sound.charge, sound.fromHz, sound.toHz, sound.boomHz));
  }
  return recipes;
}

// Pitches are MIDI note numbers, and the instrument index picks from the song's own list in order.
// Each voice must fill the same 16 beats, with 16 whole-beat or 32 half-beat steps, or the voices
// drift out of line with the chords, which change every four beats.
std::vector<Song> Songs() {
  // The lobby: light, C major, a bouncing bass under a simple tune (C, Am, F, G).
  Song lobby{Sound::kLobbyMusic, 140.0f, 16.0f,
             {{Wave::Triangle, 0.005f, 0.15f, 1.0f}, {Wave::Square, 0.01f, 0.12f, 0.35f}, {Wave::Noise, 0.001f, 0.03f, 0.15f}},
             {},
             0.4f};
  AddSteps(lobby, 0, 1.0f, 0.0f, {48, 55, 48, 55, 45, 52, 45, 52, 41, 48, 41, 48, 43, 50, 43, 50}, 1.0f, 0.8f);
  AddSteps(lobby, 1, 0.5f, 0.0f,
           {72, 0, 76, 79, 76, 0, 72, 0, 72, 0, 76, 0, 81, 79, 76, 0, 77, 0, 81, 0, 77, 76, 74, 0, 74, 76, 79, 0, 74, 0, 71, 0},
           1.0f, 0.9f);
  // Starting half a beat late puts the hat between the bass notes, at 0.5, 1.5 and so on up to
  // 15.5.
  AddSteps(lobby, 2, 1.0f, 0.5f, std::vector<int>(16, 90), 1.0f, 0.05f);

  // The fight: driving, A minor, eighth-note bass, a lead and a steady hat (Am, F, C, G).
  Song fight{Sound::kFightMusic, 150.0f, 16.0f,
             {{Wave::Saw, 0.005f, 0.1f, 0.8f}, {Wave::Square, 0.01f, 0.1f, 0.3f}, {Wave::Noise, 0.001f, 0.025f, 0.2f},
              {Wave::Sine, 0.002f, 0.12f, 1.0f}},
             {},
             0.45f};
  AddSteps(fight, 0, 0.5f, 0.0f,
           {45, 45, 57, 45, 45, 45, 57, 45, 41, 41, 53, 41, 41, 41, 53, 41,
            48, 48, 60, 48, 48, 48, 60, 48, 43, 43, 55, 43, 43, 43, 55, 43},
           1.0f, 0.7f);
  AddSteps(fight, 1, 0.5f, 0.0f,
           {69, 0, 72, 0, 76, 0, 74, 72, 69, 0, 65, 0, 69, 0, 72, 0, 72, 0, 76, 0, 79, 0, 76, 74, 71, 0, 74, 0, 79, 0, 74, 0},
           1.0f, 0.8f);
  // A quarter beat late, so the hat falls midway between the eighth notes, at 0.25, 0.75 and on to
  // 15.75.
  AddSteps(fight, 2, 0.5f, 0.25f, std::vector<int>(32, 90), 1.0f, 0.1f);
  AddSteps(fight, 3, 1.0f, 0.0f, std::vector<int>(16, 36), 1.0f, 0.1f);  // a kick on every beat
  return {lobby, fight};
}

// Needs no audio object, only its sample rate, so the result can be made beforehand and passed to
// InstallSounds.
std::vector<RenderedSound> RenderSounds() {
  std::vector<RenderedSound> rendered;
  // Seeds follow the position in the list: the first effect gets 1, the second 2. The same list
  // gives the same seeds on every run, while a recipe inserted in the middle shifts those of all
  // effects after it.
  uint32_t seed = 1;
  for (const SoundRecipe& recipe : EffectRecipes())
    rendered.push_back({recipe.name, platform::RenderSound(recipe, platform::Audio::kSampleRate, seed++)});
  for (const Song& song : Songs()) rendered.push_back({song.name, platform::RenderSong(song, platform::Audio::kSampleRate)});
  return rendered;
}

void InstallSounds(platform::Audio& audio, std::vector<RenderedSound> rendered) {
  platform::ui::Button::SetClickSound(Sound::kClick);
  // Must come before ApplyHapticsSwitch, which reads the mute from the audio and not from the
  // settings.
  audio.SetMuted(platform::Settings::ReadInt(kMutedKey, 0) != 0);
  ApplyHapticsSwitch();
  Client::Ui::SoundSettings::Apply(audio);
  // The settings above are applied even when the audio is not active; only the costly rendering
  // and the adding are skipped.
  if (!audio.active()) return;
  // An empty list means nothing was rendered beforehand, so it is done here and the caller waits
  // for it.
  if (rendered.empty()) rendered = RenderSounds();
  for (RenderedSound& sound : rendered) audio.AddSound(std::move(sound.name), std::move(sound.samples));
}

// Runs at each turning on, so an object that is reused plays its sound again. Either name may be
// left empty to leave that part out.
void SoundOnTurnOn::OnTurnOn() {
  platform::Audio& audio = platform::Audio::Get();
  if (!sound.empty()) audio.Play(sound);
  if (!music.empty()) audio.PlayMusic(music, 1.0f);
}

// Every scene reads the vibration switch as it is built, so the first strike of a fight finds
// it set (and made) instead of making it then.
void SoundDirector::OnCreate() { ApplyHapticsSwitch(); }

void SoundDirector::Start() {
  // Played from Start because AddInitService assigns `music` only after Attach has returned. A
  // scene with no music makes no call here and so does not replace a tune already playing.
  if (!music.empty()) platform::Audio::Get().PlayMusic(music, 1.0f);
}

void SoundDirector::Update() {
  if (platform::Input::KeyPressed(platform::Key::M)) ToggleMute();
}

void ToggleMute() {
  platform::Audio& audio = platform::Audio::Get();
  audio.SetMuted(!audio.muted());
  // Stores the state the audio reports after the flip, and saves at once so that the choice
  // outlasts the run.
  platform::Settings::WriteInt(kMutedKey, audio.muted() ? 1 : 0);
  platform::Settings::Save();
  ApplyHapticsSwitch();
}

void SetHapticsOn(bool on) {
  // Stored the other way round, as "off", so that the default of 0 means on. Switching it on while
  // the sound is muted is remembered, but nothing vibrates until the mute is lifted.
  platform::Settings::WriteInt(kHapticsOffKey, on ? 0 : 1);
  platform::Settings::Save();
  ApplyHapticsSwitch();
}

void MuteButton::Start() {
  if (auto* button = sceneObject()->Get<platform::ui::Button>()) button->onClick.Subscribe(this, &MuteButton::Toggle);
  Show();
}

// Checked every frame because the mute can also change without this button, through the M key.
void MuteButton::Update() { Show(); }

void MuteButton::Show() {
  int muted = platform::Audio::Get().muted() ? 1 : 0;
  // The text is written only when the state differs from the one shown. Without a caption nothing
  // is recorded as shown, so one assigned later is still filled in on the next frame.
  if (muted == _shownMuted || !caption) return;
  _shownMuted = muted;
  caption->text = muted ? "SOUND OFF" : "SOUND ON";
}

// Pausing is kept apart from muting: losing focus leaves the player's mute choice and its stored
// value untouched.
void SoundDirector::OnFocusChanged(bool hasFocus) { platform::Audio::Get().SetPaused(!hasFocus); }

}  // namespace content
