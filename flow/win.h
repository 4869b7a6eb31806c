#pragma once
// The won fight: the enemy speeds up one step, the leaderboard shows the climb, the progress
// toward the next element fills (one point of experience), then the reward: its next button
// flies the coins into the wallet and the next level loads 1.3 s later.
#include <functional>
#include <string>
#include <string_view>

#include "model/character_part_config.h"
#include "platform/component.h"
#include "platform/scene.h"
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
namespace Client::Controllers {
class UiItemScreen;
}
namespace Client::Ui {
class CoinPartilces;
}
namespace Client {
class Rating;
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
  platform::Ref<Controllers::UiItemScreen> _itemScreen;
  platform::Ref<Rating> _ratingScreen;
  int _reward = 99;
  // The card model of an element's uiModel id (null when there is none).
  std::function<const platform::Template*(std::string_view)> _uiModels;
  // The player's name for a part, which the element screen shows under its title (optional).
  std::function<std::string(const Client::CharacterPartConfig&)> _partNames;

  void OnLeaderboardComplete();
  void ToWinScreenState();
  // Next button.
  void OnClick();
  // The delayed call after the next button.
  void LoadNextLevel();

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  void ShowItemScreen(Controllers::UiItemScreen& screen);
  void AddExperience();

  Ui::CoinPartilces* _coinParticles = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  Services::ILevelLoader* _levelLoader = nullptr;
  Characters::EnemyModel* _enemyModel = nullptr;
};

}  // namespace Client::Game
