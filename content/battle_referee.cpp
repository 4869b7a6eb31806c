#include "content/battle_referee.h"

#include <cstdio>

#include "platform/engine.h"
#include "platform/time.h"

namespace content {

void BattleReferee::Update() {
  ++_frames;
  Client::Characters::PlayerCharacter* player = _player.get();
  if (!player) return;
  // First the fight-ready idle, then the battle on the next frame, as the lobby and the run would.
  if (_frames == 1) {
    player->BeginFightingIdle();
    return;
  }
  if (!_started) {
    StartFight();
    return;
  }
  if (_winner != Winner::None) return;
  if (player->IsDie())
    Decide(Winner::Enemy);
  else if (player->IsIdle())
    Decide(Winner::Hero);
}

void BattleReferee::StartFight() {
  _started = true;
  _startTime = platform::Time::time();
  _player->BeginBattle();
  if (auto* enemy = _enemy.get()) enemy->BeginBatttle();
  if (auto* camera = _battleCamera.get()) camera->priority = kBattleCameraPriority;
  if (auto* room = _room.get()) room->SetActive(true);
}

void BattleReferee::Decide(Winner winner) {
  _winner = winner;
  _endTime = platform::Time::time();
  std::printf("winner: %s after %.1f s\n", winner == Winner::Hero ? "hero" : "enemy", fightLength());
  std::fflush(stdout);
  if (_ending == Ending::Quit) CallLater("Quit", kQuitDelay, [] { platform::Engine::Current().Quit(); });
}

float BattleReferee::fightLength() const {
  if (!_started) return 0.0f;
  double end = _winner == Winner::None ? platform::Time::time() : _endTime;
  return static_cast<float>(end - _startTime);
}

}  // namespace content
