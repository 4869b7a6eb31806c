#pragma once
// The won fight: the enemy speeds up one step, the leaderboard shows the climb, the progress
// toward the next element fills (one point of experience), then the reward: its next button
// flies the coins into the wallet and the next level loads 1.3 s later.
#include "platform/component.h"
#include "ui/flow/flow_screens.h"

namespace Client::Services {
class ILevelLoader;
}
namespace Client::Characters {
class EnemyModel;
}
namespace Client::Players {
class PlayerModel;
}
namespace Client {
class Money;
}

namespace Client::Game {

class Win : public platform::Component {
 public:
  static constexpr float kNextLevelDelay = 1.3f;
  static constexpr int kRewardCoins = 8;
  static constexpr int kLowestClimb = 100;
  static constexpr int kHighestClimb = 149;
  static constexpr const char* kItemName = "NEW ITEM";

  platform::Ref<Ui::WinScreen> _winScreen;
  int _reward = 99;

  void OnLeaderboardComplete();
  void ToWinScreenState();
  // Next button.
  void OnClick();
  // The delayed call after the next button.
  void LoadNextLevel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddExperience();

  Players::PlayerModel* _playerModel = nullptr;
  Services::ILevelLoader* _levelLoader = nullptr;
  Characters::EnemyModel* _enemyModel = nullptr;
  Money* _money = nullptr;
};

}  // namespace Client::Game
