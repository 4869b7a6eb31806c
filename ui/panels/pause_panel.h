#pragma once
// The fight's pause. Its button, or the back key during the fight, opens the pause dialog and
// stops game time behind it: the fighters, their clips, the timers and the taps all wait.
// Resume (or the back key again) goes on where the fight stood; give up ends the fight as a
// loss, through the defeat the fight itself would show. Put on the fight's screen, so it
// answers only while the fight is shown; time runs again whenever that screen goes.
#include <functional>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "ui/panels/dialog.h"

namespace Client::Ui {

class PausePanel : public platform::Component, public platform::BackHandler {
 public:
  // Configured.
  platform::Ref<Dialog> _dialog;
  platform::Ref<platform::ui::Button> _pauseButton;
  platform::Ref<platform::ui::Button> _resumeButton;
  platform::Ref<platform::ui::Button> _giveUpButton;
  std::function<void()> onGiveUp;

  void Pause();
  void Resume();
  void GiveUp();
  bool paused() const { return _stoppedTime; }
  bool OnBack() override;

  // The pause dialog (resume, a sound switch, give up) and its button in the corner, on the
  // fight's screen; returns the panel, attached to that screen's object.
  static PausePanel* Build(platform::SceneObject* gameScreen);

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
  void OnTeardown() override;

 private:
  bool _stoppedTime = false;
};

}  // namespace Client::Ui
