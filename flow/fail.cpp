/*
 * Lowers the enemy's attack speed as the lost state turns on, shows its screen, and turns a press
 * on restart into a delayed reload through the loader found at creation.
 */
#include "flow/fail.h"

#include "framework/shared_object.h"
#include "model/enemy_model.h"
#include "services/level_loop_system.h"

namespace Client::Game {

void Fail::OnCreate() {
  IInjector& injector = SharedObject::Nearest(*this);
  _levelLoader = injector.GetExternalLink<Services::ILevelLoader>();
  _enemyModel = injector.GetExternalLink<Characters::EnemyModel>();
}

void Fail::OnTurnOn() {
  if (_enemyModel) _enemyModel->attackSpeed().Down();
  Ui::FailScreen* screen = _failScreen.get();
  if (!screen) return;
  screen->Show();
  if (auto* button = screen->restartButton()) WhileOn(button->onClick.Listen(this, &Fail::OnClick));
}

void Fail::OnTurnOff() {
  if (Ui::FailScreen* screen = _failScreen.get()) screen->Hide();
}

void Fail::OnClick() {
  // Goes off at once, so a second press cannot queue another reload during the delay.
  if (auto* screen = _failScreen.get())
    if (auto* button = screen->restartButton()) button->sceneObject()->SetOn(false);
  CallLater("LoadNextLevel", kReloadDelay, [this] { LoadNextLevel(); });
}

void Fail::LoadNextLevel() {
  if (_levelLoader) _levelLoader->Reload();
}

}  // namespace Client::Game
