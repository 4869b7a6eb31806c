#pragma once
// The screens the game-flow states drive. They only hold their widgets; a state shows its
// screen when it starts and hides it when it is done.
#include <string>

#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Client::Ui {

// A screen is shown while its object is active.
class Screen : public platform::Component {
 public:
  void Show() { sceneObject()->SetOn(true); }
  void Hide() { sceneObject()->SetOn(false); }
  bool shown() const { return sceneObject()->activeInTree(); }
};

class LobbyScreen : public Screen {
 public:
  platform::Ref<platform::ui::Button> _startButton;
  platform::ui::Button* startButton() const { return _startButton.get(); }
};

class GameScreen : public Screen {};

class WinScreen : public Screen {
 public:
  platform::Ref<platform::SceneObject> _rewardPoint;  // where the reward coins start
  platform::Ref<platform::ui::Button> _nextButton;
  platform::Ref<platform::ui::Text> _rewardLabel;

  platform::SceneObject* rewardPoint() const { return _rewardPoint.get(); }
  platform::ui::Button* nextButton() const { return _nextButton.get(); }
  void SetRewardText(const std::string& v) {
    if (auto* label = _rewardLabel.get()) label->text = v;
  }
};

class FailScreen : public Screen {
 public:
  platform::Ref<platform::ui::Button> _restartButton;
  platform::ui::Button* restartButton() const { return _restartButton.get(); }
};

}  // namespace Client::Ui
