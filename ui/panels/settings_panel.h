#pragma once
// The lobby's settings: sound on or off, music and effects volumes, vibration and the camera's
// shake on or off, the credits with the licences of what the game is made with, and a reset of the player's
// progress behind a confirmation. A button in the lobby opens it; the back key closes the
// newest dialog open.
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/panels/dialog.h"

namespace Client::Ui {

class SettingsPanel : public platform::Component {
 public:
  // The libraries and the font the game ships with, and their licences.
  static const char* const kCredits;

  // Configured.
  platform::Ref<platform::ui::Button> _openButton;
  platform::Ref<Dialog> _dialog;
  platform::Ref<Dialog> _resetDialog;
  platform::Ref<Dialog> _creditsDialog;
  platform::Ref<platform::ui::Text> _musicLabel;
  platform::Ref<platform::ui::Text> _effectsLabel;
  platform::Ref<platform::ui::Text> _vibrationLabel;
  // The sound switch, whose clicks and caption the game's sound service takes.
  platform::Ref<platform::ui::Button> _soundButton;
  // Switches vibration and stores the choice (the game's haptics); unset, only the choice is stored.
  std::function<void(bool on)> _setVibration;

  static bool vibrationOn();
  void SetVibration(bool on);

  // The button at `placement` under `buttonParent`, the dialogs under `dialogParent` (over
  // every screen); the panel is attached to the button's parent, which it answers with.
  static SettingsPanel* Build(platform::SceneObject* buttonParent, const platform::ui::RectPlacement& placement,
                              platform::SceneObject* dialogParent);

 protected:
  void OnTurnOn() override;

 private:
  void Open();
  void Close();
  void CloseCredits();
  void Refresh();
  void MusicDown();
  void MusicUp();
  void EffectsDown();
  void EffectsUp();
  void ToggleVibration() { SetVibration(!vibrationOn()); }
  void ToggleShake();
  void AskReset();
  void Reset();
  void KeepProgress();
  void ShowCredits();

  platform::Ref<platform::ui::Button> _musicDown, _musicUp, _effectsDown, _effectsUp, _vibration, _credits, _reset,
      _close, _confirmReset, _keep, _creditsBack, _shake;
  platform::Ref<platform::ui::Text> _shakeLabel;
};

// The back key with nothing else to close asks "Quit?" before the game quits (where the game
// cannot quit, the page, nothing asks). Give it a dialog built over every screen.
class QuitAsker : public platform::Component, public platform::QuitGuard {
 public:
  platform::Ref<Dialog> _dialog;
  platform::Ref<platform::ui::Button> _quitButton;
  platform::Ref<platform::ui::Button> _stayButton;

  bool OnQuitAsked() override;
  // The dialog, under `dialogParent`.
  void Build(platform::SceneObject* dialogParent);

 protected:
  void OnTurnOn() override;

 private:
  void Quit();
  void Stay();
};

}  // namespace Client::Ui
