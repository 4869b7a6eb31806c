#pragma once
// The fight: both fighters begin, the battle camera takes over and the level start is
// reported. A beaten enemy (or F1) shows the win label and leads to the win state 2 s later;
// a dead hero (or F2) leads to the fail state at once.
#include "platform/component.h"
#include "platform/render/virtual_camera.h"
#include "ui/flow/flow_screens.h"

namespace Client::Characters {
class PlayerCharacter;
class EnemyCharacter;
}  // namespace Client::Characters

namespace Client {
class SceneAnalytics;
}

namespace Client::Game {

class Run : public platform::Component {
 public:
  static constexpr int kBattleCameraPriority = 11;
  static constexpr float kWinStateDelay = 2.0f;

  platform::Ref<Ui::GameScreen> _gameScreen;
  platform::Ref<platform::SceneObject> _winState;
  platform::Ref<platform::VirtualCamera> _battleCamera;
  platform::Ref<platform::SceneObject> _failState;
  platform::Ref<platform::SceneObject> _winLabel;

  // The delayed call after victory.
  void ToWinState();
  // The player gives the fight up (from the pause): at the next frame it is lost, through the
  // same defeat as a hero beaten; a fight already decided stays as it is.
  void GiveUp() { _gaveUp = true; }
  bool complete() const { return _complete; }

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;
  void Update() override;

 private:
  Characters::PlayerCharacter* _player = nullptr;
  Characters::EnemyCharacter* _enemy = nullptr;
  platform::SceneObject* _roomObject = nullptr;
  SceneAnalytics* _sceneAnalytics = nullptr;
  bool _complete = false;
  bool _gaveUp = false;
};

}  // namespace Client::Game
