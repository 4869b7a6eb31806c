#include "flow/run.h"

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "framework/shared_object.h"
#include "model/haptic_pulses.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "services/init_service.h"
#include "services/scene_analytics.h"

namespace Client::Game {

namespace {
void SetOn(const platform::Ref<platform::SceneObject>& object, bool active) {
  if (auto* o = object.get()) o->SetOn(active);
}
}  // namespace

void Run::OnCreate() {
  IInjector& injector = SharedObject::Nearest(*this);
  _player = injector.GetExternalLink<Characters::PlayerCharacter>();
  _enemy = injector.GetExternalLink<Characters::EnemyCharacter>();
  _roomObject = injector.GetExternalLink<platform::SceneObject>("battle-room");
  _sceneAnalytics = injector.GetExternalLink<SceneAnalytics>();
}

void Run::OnTurnOn() {
  _complete = false;
  _gaveUp = false;
  if (auto* screen = _gameScreen.get()) screen->Show();
  if (_player) _player->BeginBattle();
  if (_enemy) _enemy->BeginBatttle();
  if (auto* camera = _battleCamera.get()) camera->priority = kBattleCameraPriority;
  if (_roomObject) _roomObject->SetOn(true);
  if (_sceneAnalytics) _sceneAnalytics->LevelStart();
}

void Run::OnTurnOff() {
  if (auto* screen = _gameScreen.get()) screen->Hide();
}

void Run::Update() {
  if (_complete || !_player) return;
  if (platform::Input::KeyPressed(platform::Key::F1) || _player->IsIdle()) {
    _complete = true;
    CallLater("ToWinState", kWinStateDelay, [this] { ToWinState(); });
    SetOn(_winLabel, true);
    platform::Haptics::Get().Pulse(HapticPulses::kVictory);
  }
  // Both tests run in the same frame, but a victory already set _complete.
  if (_complete) return;
  if (platform::Input::KeyPressed(platform::Key::F2) || _player->IsDie() || _gaveUp) {
    _complete = true;
    sceneObject()->SetOn(false);
    SetOn(_failState, true);
    // On disk at once, with what the fail state changed: a game killed now keeps it.
    InitService::OnLevelEnded(false);
    if (_sceneAnalytics) _sceneAnalytics->LevelFail();
  }
}

void Run::ToWinState() {
  sceneObject()->SetOn(false);
  // The win state stores all the win earns with the next level's counter as it starts.
  SetOn(_winState, true);
  SetOn(_winLabel, false);
  if (_sceneAnalytics) _sceneAnalytics->LevelComplete();
}

}  // namespace Client::Game
