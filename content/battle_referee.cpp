/*
 * Steps one fight through Update: the first frame puts the hero into idle, the next starts the
 * battle, and later ones watch super attacks and test for an end. StartFight comes before those
 * tests because it sets the start time that fightLength subtracts. Once Decide has stored a
 * winner, Update tests no further, so a fight is decided once.
 */
#include "content/battle_referee.h"

#include <cstdio>

#include "content/game_assets.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "platform/engine_calls.h"
#include "platform/time.h"

namespace content {

namespace {
struct SuperAttackChoice {
  std::optional<Client::Characters::SuperAttackType> type;
};

// Gives null for a missing fighter, so WatchSuperAttack needs one check for both the enemy and its
// health.
Client::Health* HealthOf(const platform::Component* fighter) {
  return fighter ? SharedObject::Own(*fighter).GetInternalLink<Client::Health>() : nullptr;
}
}  // namespace

void BattleReferee::ChooseSuperAttack(std::optional<Client::Characters::SuperAttackType> type) {
  platform::Local<SuperAttackChoice>().type = type;
}

std::optional<Client::Characters::SuperAttackType> BattleReferee::chosenSuperAttack() {
  return platform::Local<SuperAttackChoice>().type;
}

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
  // Comes before the winner check, so a super attack still running when the fight is decided still
  // gets its line at its end.
  WatchSuperAttack();
  if (_winner != Winner::None) return;
  // Death is tested first, so a dead hero that also reports idle does not win.
  if (player->IsDie())
    Decide(Winner::Enemy);
  else if (player->IsIdle())
    Decide(Winner::Hero);
}

void BattleReferee::StartFight() {
  _started = true;
  _startTime = platform::GameTime::now();
  // The lobby's pick, until it exists: the chosen set, else the first worn one.
  Client::Characters::PlayerCharacter* player = _player.get();
  if (auto chosen = chosenSuperAttack()) {
    player->setSuperAttackType(*chosen);
    // The hero wears the set for the show; its strength stays that of the worn parts.
    if (auto* view = player->GetCharacterView())
      for (auto& config : Assets().parts)
        if (config->superAttackType() == *chosen) view->SetPart(*config);
  } else if (auto* model = Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>()) {
    const Client::Players::DressedParts& worn = model->dressedParts();
    // Takes the type of the first worn part that has a config. Empty slots are passed over, and if
    // none fits the hero's type stays as it was.
    for (int i = 0; i < worn.GetCount(); ++i) {
      const Client::CharacterPartConfig* config = worn.Get(i) ? worn.Get(i)->GetPartConfig() : nullptr;
      if (!config) continue;
      player->setSuperAttackType(config->superAttackType());
      break;
    }
  }
  _player->BeginBattle();
  if (auto* enemy = _enemy.get()) enemy->BeginBatttle();
  // Lifts the camera from its waiting 9 to 11, above the lobby camera's 10.
  if (auto* camera = _battleCamera.get()) camera->priority = kBattleCameraPriority;
  if (auto* room = _room.get()) room->SetOn(true);
}

void BattleReferee::WatchSuperAttack() {
  Client::Characters::PlayerCharacter* player = _player.get();
  Client::Health* enemyHealth = HealthOf(_enemy.get());
  if (!player || !enemyHealth) return;
  // Acts on changes alone: going in stores time and health, coming out prints the difference.
  // Health 100 then 60 gives 40 damage, whatever caused the loss.
  if (player->isSuperAttack() == _inSuperAttack) return;
  _inSuperAttack = player->isSuperAttack();
  if (_inSuperAttack) {
    _superAttackStart = platform::GameTime::now();
    _enemyHealthAtStart = enemyHealth->current();
    return;
  }
  const std::string& set = Assets().HeroSet(player->superAttackType()).displayName;
  std::printf("super attack %s: %d damage in %.1f s\n", set.c_str(), _enemyHealthAtStart - enemyHealth->current(),
              platform::GameTime::now() - _superAttackStart);
  std::fflush(stdout);
}

void BattleReferee::Decide(Winner winner) {
  // Set before printing, because fightLength uses the stored end only when there is a winner.
  _winner = winner;
  _endTime = platform::GameTime::now();
  std::printf("winner: %s after %.1f s\n", winner == Winner::Hero ? "hero" : "enemy", fightLength());
  std::fflush(stdout);
  if (_ending == Ending::Quit) CallLater("Quit", kQuitDelay, [] { platform::Quit(); });
}

float BattleReferee::fightLength() const {
  if (!_started) return 0.0f;
  double end = _winner == Winner::None ? platform::GameTime::now() : _endTime;
  return static_cast<float>(end - _startTime);
}

}  // namespace content
