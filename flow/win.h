#pragma once
// The won fight: the enemy speeds up one step, the leaderboard shows the climb, the progress
// toward the next element fills (one point of experience), then the reward: its next button
// flies the coins into the wallet and the next level loads 1.3 s later.
//
// Everything the win earns is stored the moment the win state starts, in one flush with the
// next level's counter: the experience point and any element it opens, the climbed rank, the
// enemy's step and the reward (owed until its coins land). The screens then only show it, so
// a stop anywhere on them loses nothing and replays nothing.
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
class CharacterPartModel;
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

  // The screens in the order they show; each step waits for its screen, Off when disabled.
  enum class Step { Off, Leaderboard, Progress, Reward, Leaving };

  platform::Ref<Ui::WinScreen> _winScreen;
  platform::Ref<Controllers::UiItemScreen> _itemScreen;
  platform::Ref<Rating> _ratingScreen;
  int _reward = 99;
  // The card model of an element's uiModel id (null when there is none).
  std::function<const platform::Template*(std::string_view)> _uiModels;
  // The player's name for a part, which the element screen shows under its title (optional).
  std::function<std::string(const Client::CharacterPartConfig&)> _partNames;

  // Leaderboard done.
  void OnLeaderboardComplete();
  // Element screen done, or straight from the leaderboard when every element is open.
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
  // Runs the entry of `step`; every move between the screens goes through here.
  void Go(Step step);
  // The win's gains, applied to the models once: the enemy's step, the experience point with
  // the progress before it, the reward owed.
  void Earn();
  // All of it, with the climbed rank, flushed with the next level's counter.
  void StoreWin();
  void ShowItemScreen(Controllers::UiItemScreen& screen);

  Ui::CoinPartilces* _coinParticles = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  Services::ILevelLoader* _levelLoader = nullptr;
  Characters::EnemyModel* _enemyModel = nullptr;

  Step _step = Step::Off;
  bool _earned = false;
  // The progress as it stood before this win's point, for the element screen.
  bool _allElementsOpen = true;
  float _progressFrom = 0.0f;
  float _progressTo = 0.0f;
  Players::CharacterPartModel* _nextElement = nullptr;
};

}  // namespace Client::Game
