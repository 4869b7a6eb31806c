/*
 * Runs the settings dialog with its reset and credits dialogs, and a separate question before
 * quitting. Build creates the widgets and stores references to them; OnTurnOn then connects the
 * buttons to the panel's methods. A change goes straight to its owner (SoundSettings, ScreenShake
 * or the stored vibration key), and Refresh reads the values back into the labels, so the panel
 * keeps no copy that could go stale. QuitAsker follows the same pattern with its own dialog and
 * two buttons.
 */
#include "ui/panels/settings_panel.h"

#include <utility>

#include "battle/presentation/screen_shake.h"
#include "model/stored_keys.h"
#include "platform/engine_calls.h"
#include "platform/settings.h"
#include "platform/ui/rect_layout.h"
#include "services/init_service.h"
#include "ui/panels/sound_settings.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;
using platform::SceneObject;

const char* const SettingsPanel::kCredits =
    "Made with SDL2 (zlib licence), libepoxy (MIT licence), GLM (MIT licence), nlohmann/json (MIT licence), "
    "stb (public domain or MIT licence) and Dear ImGui (MIT licence); in the browser with Emscripten (MIT "
    "licence). Text is set in DejaVu Sans (Bitstream Vera licence; DejaVu changes in the public domain).";

namespace {

constexpr glm::vec2 kSettingsBox{900, 1000};
// Leaves 70 units free on each side of the 900 wide box.
constexpr float kRowWidth = 760;

// Percent("Music", 70) gives "Music  70%", with two spaces before the number.
std::string Percent(const char* what, int percent) { return std::string(what) + "  " + std::to_string(percent) + "%"; }

// A row of "-", the label, "+", its middle `y` above the box's middle.
Text* VolumeRow(Dialog& dialog, const char* name, float y, Button** down, Button** up) {
  // The row is one touch size high, with a square button at each end and the label filling the
  // width between them. It returns the label and hands back the buttons through down and up.
  SceneObject* row = CreateRect(name, dialog.box(), RectPlacement::At({0.5f, 0.5f}, {0, y}, {kRowWidth, kMinTouchSize}))
                         ->sceneObject();
  glm::vec2 square{kMinTouchSize, kMinTouchSize};
  *down = AddButton(row, std::string(name) + "Down", RectPlacement::At({0, 0.5f}, {0, 0}, square), "-",
                    DialogColours::kPlain, 80);
  *up = AddButton(row, std::string(name) + "Up", RectPlacement::At({1, 0.5f}, {0, 0}, square), "+", DialogColours::kPlain,
                  80);
  (*down)->optional = (*up)->optional = true;
  Text* label = AddLabel(row, "Value", RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kRowWidth - 2 * kMinTouchSize, kMinTouchSize}),
                         "", 56);
  label->shadow = true;
  return label;
}

}  // namespace


// The stored value is inverted: 1 means off. A missing key reads as 0, so vibration is on until
// the player turns it off.
bool SettingsPanel::vibrationOn() { return platform::Settings::ReadInt(StoredKeys::kHapticsOff, 0) == 0; }

void SettingsPanel::SetVibration(bool on) {
  // With _setVibration set, nothing is written here. Refresh still reads the stored key, so that
  // function has to update it for the label to change.
  if (_setVibration) {
    _setVibration(on);
  } else {
    platform::Settings::WriteInt(StoredKeys::kHapticsOff, on ? 0 : 1);
    platform::Settings::Save();
  }
  Refresh();
}

void SettingsPanel::OnTurnOn() {
  // The pairs refer to the members themselves and live only for this call. A button that was never
  // set is skipped, so a panel with only some of its widgets still works.
  const std::pair<platform::Ref<Button>&, void (SettingsPanel::*)()> wiring[] = {
      {_openButton, &SettingsPanel::Open},         {_musicDown, &SettingsPanel::MusicDown},
      {_musicUp, &SettingsPanel::MusicUp},         {_effectsDown, &SettingsPanel::EffectsDown},
      {_effectsUp, &SettingsPanel::EffectsUp},     {_vibration, &SettingsPanel::ToggleVibration},
      {_credits, &SettingsPanel::ShowCredits},     {_reset, &SettingsPanel::AskReset},
      {_confirmReset, &SettingsPanel::Reset},      {_keep, &SettingsPanel::KeepProgress},
      {_close, &SettingsPanel::Close},             {_creditsBack, &SettingsPanel::CloseCredits},
      {_shake, &SettingsPanel::ToggleShake},
  };
  for (const auto& [button, method] : wiring)
    if (Button* b = button.get()) WhileOn(b->onClick.Listen(this, method));
  // Fills in the labels that Build leaves blank.
  Refresh();
}

void SettingsPanel::Close() {
  if (Dialog* dialog = _dialog.get()) dialog->Close();
}

void SettingsPanel::CloseCredits() {
  if (Dialog* credits = _creditsDialog.get()) credits->Close();
}

void SettingsPanel::Open() {
  // The values may have changed elsewhere while the dialog was closed, so they are read again
  // before it shows.
  Refresh();
  if (Dialog* dialog = _dialog.get()) dialog->Open();
}

void SettingsPanel::Refresh() {
  if (Text* label = _musicLabel.get()) label->text = Percent("Music", SoundSettings::musicVolume());
  if (Text* label = _effectsLabel.get()) label->text = Percent("Effects", SoundSettings::effectsVolume());
  if (Text* label = _vibrationLabel.get()) label->text = vibrationOn() ? "VIBRATION ON" : "VIBRATION OFF";
  if (Text* label = _shakeLabel.get()) label->text = Presentation::ScreenShake::IsOn() ? "SHAKE ON" : "SHAKE OFF";
}

void SettingsPanel::MusicDown() {
  // The new volume is worked out from the current one, and Refresh then asks SoundSettings again,
  // so the label shows what was kept, not what was asked for. The other three volume steps work
  // the same way.
  SoundSettings::SetMusicVolume(SoundSettings::musicVolume() - SoundSettings::kStep);
  Refresh();
}
void SettingsPanel::MusicUp() {
  SoundSettings::SetMusicVolume(SoundSettings::musicVolume() + SoundSettings::kStep);
  Refresh();
}
void SettingsPanel::EffectsDown() {
  SoundSettings::SetEffectsVolume(SoundSettings::effectsVolume() - SoundSettings::kStep);
  Refresh();
}
void SettingsPanel::EffectsUp() {
  SoundSettings::SetEffectsVolume(SoundSettings::effectsVolume() + SoundSettings::kStep);
  Refresh();
}

void SettingsPanel::ToggleShake() {
  Presentation::ScreenShake::SetOn(!Presentation::ScreenShake::IsOn());
  Refresh();
}

void SettingsPanel::AskReset() {
  if (Dialog* reset = _resetDialog.get()) reset->Open();
}

void SettingsPanel::KeepProgress() {
  if (Dialog* reset = _resetDialog.get()) reset->Close();
}

void SettingsPanel::Reset() {
  // Both dialogs close before the progress is reset, so neither is left open over the restarted
  // game.
  KeepProgress();
  if (Dialog* dialog = _dialog.get()) dialog->Close();
  InitService::ResetProgress();
}

void SettingsPanel::ShowCredits() {
  if (Dialog* credits = _creditsDialog.get()) credits->Open();
}

// The panel and its opening button go on buttonParent, the three dialogs under dialogParent. The
// panel's listeners follow buttonParent, so turning that object off also disconnects the buttons
// inside the dialogs.
SettingsPanel* SettingsPanel::Build(SceneObject* buttonParent, const RectPlacement& placement, SceneObject* dialogParent) {
  platform::BuildScope build;  // everything is set before the panel's moments run
  auto* panel = buttonParent->Attach<SettingsPanel>();
  Button* open = AddButton(buttonParent, "SettingsButton", placement, "SETTINGS", DialogColours::kPlain, 40);
  open->optional = true;
  panel->_openButton.reset(open);

  Dialog* dialog = Dialog::Build(dialogParent, "SettingsDialog", "SETTINGS", kSettingsBox);
  panel->_dialog.reset(dialog);
  // Both pointers are reused: each VolumeRow call overwrites them, so a row's buttons must be
  // stored before the next row is built.
  Button *down = nullptr, *up = nullptr;
  panel->_musicLabel.reset(VolumeRow(*dialog, "Music", 260, &down, &up));
  panel->_musicDown.reset(down);
  panel->_musicUp.reset(up);
  panel->_effectsLabel.reset(VolumeRow(*dialog, "Effects", 100, &down, &up));
  panel->_effectsDown.reset(down);
  panel->_effectsUp.reset(up);
  // Two buttons a row: sound and vibration, the credits and the reset.
  glm::vec2 half{(kRowWidth - 20) * 0.5f, kMinTouchSize};
  // x picks the column, -1 for left and 1 for right. The middle lies at x * (370 + 20) / 2, so 195
  // to either side: the left button spans -380 to -10 and the right one 10 to 380, which together
  // fill the 760 wide row.
  auto pair = [&](const char* name, const char* caption, float x, float y, glm::vec4 colour) {
    Button* button = AddButton(dialog->box(), name, RectPlacement::At({0.5f, 0.5f}, {x * (half.x + 20) * 0.5f, y}, half),
                               caption, colour, 44);
    button->optional = true;
    return button;
  };
  panel->_soundButton.reset(pair("SoundButton", "SOUND ON", -1, -60, DialogColours::kPlain));
  // The caption is empty because it depends on the stored setting. The button's own text is kept
  // as _vibrationLabel for Refresh to write, and the shake button below is treated alike.
  Button* vibration = pair("VibrationButton", "", 1, -60, DialogColours::kPlain);
  panel->_vibration.reset(vibration);
  panel->_vibrationLabel.reset(vibration->sceneObject()->FindComponentDownward<Text>(true));
  Button* shake = pair("ShakeButton", "", -1, -210, DialogColours::kPlain);
  panel->_shake.reset(shake);
  panel->_shakeLabel.reset(shake->sceneObject()->FindComponentDownward<Text>(true));
  panel->_credits.reset(pair("CreditsButton", "CREDITS", 1, -210, DialogColours::kPlain));
  panel->_reset.reset(pair("ResetButton", "RESET", -1, -370, DialogColours::kDanger));
  panel->_close.reset(pair("CloseButton", "DONE", 1, -370, DialogColours::kGo));

  // Built after the settings, so the back key closes them first.
  Dialog* confirm = Dialog::Build(dialogParent, "ResetDialog", "Reset progress?", {860, 700});
  confirm->AddText("Warning", "Your levels, coins, parts and rank are lost: the game starts again from level 1.", 90, 200,
                   44);
  panel->_confirmReset.reset(confirm->AddButton("ConfirmResetButton", "RESET", -90, DialogColours::kDanger));
  panel->_keep.reset(confirm->AddButton("KeepButton", "KEEP PLAYING", -250, DialogColours::kGo));
  panel->_resetDialog.reset(confirm);

  Dialog* creditsDialog = Dialog::Build(dialogParent, "CreditsDialog", "CREDITS", {900, 900});
  creditsDialog->AddText("Licences", kCredits, 60, 500, 40);
  panel->_creditsBack.reset(creditsDialog->AddButton("CreditsBackButton", "BACK", -340, DialogColours::kGo));
  panel->_creditsDialog.reset(creditsDialog);
  return panel;
}

void QuitAsker::OnTurnOn() {
  if (Button* quit = _quitButton.get()) WhileOn(quit->onClick.Listen(this, &QuitAsker::Quit));
  if (Button* stay = _stayButton.get()) WhileOn(stay->onClick.Listen(this, &QuitAsker::Stay));
}

// The result tells the caller whether the question was put to the player. Without a dialog it is
// false, as nobody could answer.
bool QuitAsker::OnQuitAsked() {
  Dialog* dialog = _dialog.get();
  if (!dialog) return false;
  dialog->Open();
  return true;
}

// The platform:: prefix is needed: a plain Quit() here would call this method again without end.
void QuitAsker::Quit() { platform::Quit(); }

void QuitAsker::Stay() {
  if (Dialog* dialog = _dialog.get()) dialog->Close();
}

// Has to run before this component turns on, since OnTurnOn connects only the buttons that are set
// by then.
void QuitAsker::Build(SceneObject* dialogParent) {
  Dialog* dialog = Dialog::Build(dialogParent, "QuitDialog", "Quit?", {760, 560});
  _quitButton.reset(dialog->AddButton("QuitButton", "QUIT", 20, DialogColours::kDanger));
  _stayButton.reset(dialog->AddButton("StayButton", "KEEP PLAYING", -150, DialogColours::kGo));
  _dialog.reset(dialog);
}

}  // namespace Client::Ui
