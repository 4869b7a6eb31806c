/*
 * Carries a won fight from the enemy's speed-up to the next level. Enabling adds the experience
 * and shows the reward screen; the money is paid only when the next button is clicked, and that
 * click also starts the delay before loading. The links come from Awake, and a missing one skips
 * its own step.
 */
#include "battle/flow/win.h"

#include "framework/shared_object.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/level_loop_system.h"
#include "services/money.h"

namespace Client::Game {

void Win::Awake() {
  IInjector& injector = SharedObject::Nearest(*this);
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _levelLoader = injector.GetExternalLink<Services::ILevelLoader>();
  _enemyModel = injector.GetExternalLink<Characters::EnemyModel>();
  _money = injector.GetExternalLink<Money>();
}

void Win::OnEnable() {
  if (_enemyModel) _enemyModel->attackSpeed().Up();
  OnLeaderboardComplete();
}

void Win::OnLeaderboardComplete() {
  // With all skills open there is nothing left to fill, so the reward screen comes at once.
  if (!_playerModel || _playerModel->isAllSkillsOpen()) {
    ToWinScreenState();
    return;
  }
  AddExperience();
  ToWinScreenState();
}

void Win::AddExperience() {
  // Relies on the caller's check that the player model exists.
  if (!_playerModel->AddSkillsExperience()) return;
  if (Players::CharacterPartModel* opened = _playerModel->GetLastOpenElement())
    platform::Log::Dev("Win.OnEnable(open player-element-" + opened->config()->saveKey() + ")");
}

void Win::ToWinScreenState() {
  Ui::WinScreen* screen = _winScreen.get();
  if (!screen) return;
  screen->Show();
  if (auto* button = screen->nextButton()) button->onClick.AddListener(this, &Win::OnClick);
  screen->SetRewardText(std::to_string(_reward));
}

void Win::OnClick() {
  if (_money) _money->Add(_reward);
  // The button is hidden after the first click, so the reward is not paid again during the delay.
  if (auto* screen = _winScreen.get())
    if (auto* button = screen->nextButton()) button->sceneObject()->SetActive(false);
  CallLater("LoadNextLevel", kNextLevelDelay, [this] { LoadNextLevel(); });
}

void Win::LoadNextLevel() {
  if (_levelLoader) _levelLoader->LoadNext();
}

void Win::OnDisable() {
  Ui::WinScreen* screen = _winScreen.get();
  if (!screen) return;
  screen->Hide();
  // Pairs with the AddListener in ToWinScreenState, so the next enabling starts without an old
  // listener.
  if (auto* button = screen->nextButton()) button->onClick.RemoveListener(this, &Win::OnClick);
}

}  // namespace Client::Game
