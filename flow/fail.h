#pragma once
// The lost fight: the enemy slows down one step and the retry button replays this level.
#include "platform/component.h"
#include "ui/flow/flow_screens.h"

namespace Client::Services {
class ILevelLoader;
}
namespace Client::Characters {
class EnemyModel;
}

namespace Client::Game {

class Fail : public platform::Component {
 public:
  static constexpr float kReloadDelay = 1.0f;

  platform::Ref<Ui::FailScreen> _failScreen;

  // Restart button.
  void OnClick();
  // The delayed call after the restart button: the same level again.
  void LoadNextLevel();

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  Services::ILevelLoader* _levelLoader = nullptr;
  Characters::EnemyModel* _enemyModel = nullptr;
};

}  // namespace Client::Game
