/*
 * Stops the global game clock while a pause dialog is open and starts it again on resume, giving
 * up, or the screen turning off or being torn down. _stoppedTime records that this panel stopped
 * the clock, so Resume and teardown leave alone a stop made elsewhere.
 */
#include "ui/panels/pause_panel.h"

#include "platform/engine_calls.h"
#include "platform/time.h"
#include "platform/ui/rect_layout.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;

void PausePanel::OnTurnOn() {
  if (auto* b = _pauseButton.get()) WhileOn(b->onClick.Listen(this, &PausePanel::Pause));
  if (auto* b = _resumeButton.get()) WhileOn(b->onClick.Listen(this, &PausePanel::Resume));
  if (auto* b = _giveUpButton.get()) WhileOn(b->onClick.Listen(this, &PausePanel::GiveUp));
  // The dialog can also close itself on the back key, and time must restart then too. The two
  // calls don't recurse: Resume clears _stoppedTime before it closes the dialog, so the Resume
  // from onClosed returns at once.
  if (Dialog* dialog = _dialog.get()) dialog->onClosed = [this] { Resume(); };
}

void PausePanel::OnTurnOff() { Resume(); }

void PausePanel::OnTeardown() {
  // A scene that goes while paused must not leave the next one without time.
  if (_stoppedTime) platform::GameTime::SetStopped(false);
  _stoppedTime = false;
}

void PausePanel::Pause() {
  if (_stoppedTime) return;
  _stoppedTime = true;
  platform::GameTime::SetStopped(true);
  if (Dialog* dialog = _dialog.get()) dialog->Open();
}

void PausePanel::Resume() {
  if (!_stoppedTime) return;
  _stoppedTime = false;
  platform::GameTime::SetStopped(false);
  if (Dialog* dialog = _dialog.get()) dialog->Close();
}

void PausePanel::GiveUp() {
  // Time runs and the dialog is closed before onGiveUp starts the defeat, which would otherwise
  // begin with the clock stopped.
  Resume();
  if (onGiveUp) onGiveUp();
}

bool PausePanel::OnBack() {
  if (_stoppedTime)
    Resume();
  else
    Pause();
  // The key is used up in both cases, so it goes no further while this panel handles it.
  return true;
}

PausePanel* PausePanel::Build(platform::SceneObject* gameScreen) {
  platform::BuildScope build;  // the buttons are set before the panel's moments run
  auto* panel = gameScreen->Attach<PausePanel>();
  // Round, in the top corner away from the fighters' read-outs.
  Button* pause = Ui::AddButton(gameScreen, "PauseButton",
                                RectPlacement::At({0, 1}, {kEdgeMargin, -kEdgeMargin}, {kMinTouchSize, kMinTouchSize}), "II",
                                DialogColours::kPlain, 64);
  pause->optional = true;
  panel->_pauseButton.reset(pause);

  Dialog* dialog = Dialog::Build(gameScreen, "PauseDialog", "PAUSED", {760, 760});
  panel->_dialog.reset(dialog);
  panel->_resumeButton.reset(dialog->AddButton("ResumeButton", "RESUME", 130, DialogColours::kGo));
  dialog->AddButton("SoundButton", "SOUND ON", -40, DialogColours::kPlain);
  panel->_giveUpButton.reset(dialog->AddButton("GiveUpButton", "GIVE UP", -210, DialogColours::kDanger));
  return panel;
}

}  // namespace Client::Ui
