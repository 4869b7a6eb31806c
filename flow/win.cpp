/*
 * Steps through the screens that follow a won fight as a small state machine, with Go running the
 * entry of each step. The gains reach the models and the disk during the first step, and later
 * screens play back values that Earn kept. Completion events and the next button move it on; their
 * handlers test the current step first, so a repeated call does nothing.
 */
#include "flow/win.h"

#include "framework/shared_object.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/rect_layout.h"
#include "services/init_service.h"
#include "services/level_loop_system.h"
#include "ui/coins/coin_partilces.h"
#include "ui/rating/rating.h"
#include "ui/reveal/ui_item_screen.h"

namespace Client::Game {

void Win::OnCreate() {
  IInjector& injector = SharedObject::Nearest(*this);
  _coinParticles = injector.GetExternalLink<Ui::CoinPartilces>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _levelLoader = injector.GetExternalLink<Services::ILevelLoader>();
  _enemyModel = injector.GetExternalLink<Characters::EnemyModel>();
}

void Win::OnTurnOn() {
  // Subscribed before Go, because the leaderboard can complete inside it and the event would
  // otherwise be missed. OnTurnOff removes the same three handlers.
  if (Rating* rating = _ratingScreen.get()) rating->onComplete.Add(this, &Win::OnLeaderboardComplete);
  if (auto* item = _itemScreen.get()) item->onComplete.Add(this, &Win::ToWinScreenState);
  if (Ui::WinScreen* screen = _winScreen.get())
    if (auto* button = screen->nextButton()) button->onClick.Subscribe(this, &Win::OnClick);
  Go(Step::Leaderboard);
}

void Win::OnTurnOff() {
  if (Rating* rating = _ratingScreen.get()) rating->onComplete.Remove(this, &Win::OnLeaderboardComplete);
  if (auto* item = _itemScreen.get()) item->onComplete.Remove(this, &Win::ToWinScreenState);
  if (Ui::WinScreen* screen = _winScreen.get())
    if (auto* button = screen->nextButton()) button->onClick.Unsubscribe(this, &Win::OnClick);
  // Leaving the Leaving step also disarms a delayed LoadNextLevel that is still waiting.
  Go(Step::Off);
}

void Win::Go(Step step) {
  // Set before the entry runs: a screen that completes at once calls back into Go from within it,
  // and the handler must already see the new step.
  _step = step;
  switch (step) {
    case Step::Leaderboard: {
      // The models take the win first: a leaderboard that has nothing to show closes at once.
      bool earning = !_earned;
      if (earning) Earn();
      Rating* rating = _ratingScreen.get();
      if (rating) {
        rating->sceneObject()->SetOn(true);
        rating->StartMove(platform::Random::Range(kLowestClimb, kHighestClimb + 1));
      }
      // If the leaderboard closed at once, a later step has already been entered here; the local
      // flag still makes the store happen.
      if (earning) StoreWin();
      // With no leaderboard nobody would report its end, so the step is completed by hand, after
      // the store.
      if (!rating) OnLeaderboardComplete();
      break;
    }
    case Step::Progress:
      // OnLeaderboardComplete alone enters this step, and only when an item screen is set, so the
      // reference can be dereferenced.
      ShowItemScreen(*_itemScreen);
      break;
    case Step::Reward:
      if (Ui::WinScreen* screen = _winScreen.get()) {
        screen->Show();
        screen->SetRewardText(std::to_string(_reward));
      }
      break;
    case Step::Leaving:
      if (Ui::WinScreen* screen = _winScreen.get()) {
        if (_coinParticles && screen->rewardPoint()) {
          glm::vec2 start = screen->rewardPoint()->Get<platform::ui::RectLayout>()->position();
          _coinParticles->Play(Ui::CoinPartilces::Space::CameraCanvas, glm::vec3(start, 0.0f), _reward, kRewardCoins,
                               0);
        }
        // One press is enough: the button goes while the coins fly and the load waits.
        if (auto* button = screen->nextButton()) button->sceneObject()->SetOn(false);
      }
      CallLater("LoadNextLevel", kNextLevelDelay, [this] { LoadNextLevel(); });
      break;
    case Step::Off:
      if (Ui::WinScreen* screen = _winScreen.get()) screen->Hide();
      break;
  }
}

void Win::Earn() {
  if (_earned) return;
  _earned = true;
  if (_enemyModel) _enemyModel->attackSpeed().Up();
  // A missing player model counts as everything open, which skips the element screen and keeps the
  // calls below off a null pointer.
  _allElementsOpen = !_playerModel || _playerModel->isAllSkillsOpen();
  if (!_allElementsOpen) {
    // These three are read before the point is added; afterwards the bar would start one point too
    // far on, and the next element could be another one.
    _progressFrom = _playerModel->GetExperienceForOpenNextElementNormalized(0);
    _progressTo = _playerModel->GetExperienceForOpenNextElementNormalized(1);
    _nextElement = _playerModel->GetNextOpenElement();
    if (_playerModel->AddSkillsExperience())
      if (Players::CharacterPartModel* opened = _playerModel->GetLastOpenElement())
        platform::Log::Dev("Win.OnEnable(open player-element-" + opened->config()->saveKey() + ")");
  }
  // Stands outside the branch above, so the reward is owed even when no element is left to open.
  InitService::OweReward(_reward);
}

void Win::StoreWin() {
  // The climb has read the rank it starts from: the rank it ends at goes in with the rest.
  if (Rating* rating = _ratingScreen.get()) rating->StoreFinalRank();
  InitService::OnLevelEnded(true);
}

void Win::OnLeaderboardComplete() {
  if (_step != Step::Leaderboard) return;
  Go(_allElementsOpen || !_itemScreen ? Step::Reward : Step::Progress);
}

void Win::ShowItemScreen(Controllers::UiItemScreen& screen) {
  const platform::Template* model = nullptr;
  if (_nextElement && _uiModels && _nextElement->GetPartConfig()) model = _uiModels(_nextElement->GetPartConfig()->uiModel());
  screen.Show(_progressFrom, _progressTo, kItemName, model);
  if (const CharacterPartConfig* part = _nextElement ? _nextElement->GetPartConfig() : nullptr)
    screen.ShowPart(_partNames ? _partNames(*part) : std::string(), part->healthBuff(), part->damageBuff());
}

void Win::ToWinScreenState() {
  if (_step == Step::Leaderboard || _step == Step::Progress) Go(Step::Reward);
}

void Win::OnClick() {
  if (_step == Step::Reward) Go(Step::Leaving);
}

void Win::LoadNextLevel() {
  if (_step != Step::Leaving || !_levelLoader) return;
  // Coins the layer could not fly in are paid now, before the level that earned them goes.
  if (_coinParticles) _coinParticles->LandAllCoins();
  // Paid before the load and the save, so the progress written last is that of a settled reward.
  InitService::PayOwedReward();
  _levelLoader->LoadNext();
  InitService::SaveProgress();
}

}  // namespace Client::Game
