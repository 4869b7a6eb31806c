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
  if (_enemyModel) _enemyModel->attackSpeed().Up();
  Rating* rating = _ratingScreen.get();
  if (!rating) return;
  rating->sceneObject()->SetOn(true);
  rating->onComplete.Add(this, &Win::OnLeaderboardComplete);
  rating->StartMove(platform::Random::Range(kLowestClimb, kHighestClimb + 1));
}

void Win::OnLeaderboardComplete() {
  if (Rating* rating = _ratingScreen.get()) rating->onComplete.Remove(this, &Win::OnLeaderboardComplete);
  if (!_playerModel) return;
  if (_playerModel->isAllSkillsOpen()) {
    ToWinScreenState();
    return;
  }
  if (auto* screen = _itemScreen.get()) ShowItemScreen(*screen);
  AddExperience();
}

void Win::ShowItemScreen(Controllers::UiItemScreen& screen) {
  const platform::Template* model = nullptr;
  Players::CharacterPartModel* next = _playerModel->GetNextOpenElement();
  const CharacterPartConfig* part = next ? next->GetPartConfig() : nullptr;
  if (_uiModels && part) model = _uiModels(part->uiModel());
  screen.Show(_playerModel->GetExperienceForOpenNextElementNormalized(0),
              _playerModel->GetExperienceForOpenNextElementNormalized(1), kItemName, model);
  if (part) screen.ShowPart(_partNames ? _partNames(*part) : std::string(), part->healthBuff(), part->damageBuff());
  screen.onComplete.Add(this, &Win::ToWinScreenState);
}

void Win::AddExperience() {
  if (!_playerModel->AddSkillsExperience()) return;
  if (Players::CharacterPartModel* opened = _playerModel->GetLastOpenElement())
    platform::Log::Dev("Win.OnEnable(open player-element-" + opened->config()->saveKey() + ")");
}

void Win::ToWinScreenState() {
  if (auto* item = _itemScreen.get()) item->onComplete.Remove(this, &Win::ToWinScreenState);
  Ui::WinScreen* screen = _winScreen.get();
  if (!screen) return;
  screen->Show();
  if (auto* button = screen->nextButton()) button->onClick.Subscribe(this, &Win::OnClick);
  screen->SetRewardText(std::to_string(_reward));
}

void Win::OnClick() {
  Ui::WinScreen* screen = _winScreen.get();
  if (!screen) return;
  if (_coinParticles && screen->rewardPoint()) {
    glm::vec2 start = screen->rewardPoint()->Get<platform::ui::RectLayout>()->position();
    _coinParticles->Play(Ui::CoinPartilces::Space::CameraCanvas, glm::vec3(start, 0.0f), _reward, kRewardCoins, 0);
  }
  if (auto* button = screen->nextButton()) button->sceneObject()->SetOn(false);
  CallLater("LoadNextLevel", kNextLevelDelay, [this] { LoadNextLevel(); });
}

void Win::LoadNextLevel() {
  if (!_levelLoader) return;
  _levelLoader->LoadNext();
  // The counter moved on and the reward is in the wallet: both on disk before the next level.
  InitService::SaveProgress();
}

void Win::OnTurnOff() {
  Ui::WinScreen* screen = _winScreen.get();
  if (!screen) return;
  screen->Hide();
  if (auto* button = screen->nextButton()) button->onClick.Unsubscribe(this, &Win::OnClick);
}

}  // namespace Client::Game
