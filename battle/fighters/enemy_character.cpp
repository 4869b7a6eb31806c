/*
 * Runs the enemy as a small state machine. Turning it on picks parts for the level, sums their
 * buffs into damage and health, and enters Idle; BeginBatttle then moves it to Battle, where each
 * update runs the motion controller and checks both lives. A super attack takes it out of that
 * loop through Begin and hands it back through End, which chooses between Battle and Die by the
 * health left.
 */
#include "battle/fighters/enemy_character.h"

#include "battle/fighters/fighter_names.h"
#include "framework/list_extension.h"
#include "framework/shared_object.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "model/player_model_extension.h"
#include "platform/random.h"
#include "services/level_loop_system.h"

namespace Client::Characters {

namespace {
constexpr int kWholeSetEvery = 5;  // levels 5, 10, 15 ... wear one random whole set

using Players::CharacterPartModel;
using Players::PlayerModelExtension;
using PartType = CharacterPartConfig::PartType;

// Null elements and elements without a configuration are dropped, so callers can dereference every
// pointer in the result.
std::vector<const CharacterPartConfig*> ConfigsOf(const std::vector<CharacterPartModel*>& elements) {
  std::vector<const CharacterPartConfig*> configs;
  for (CharacterPartModel* element : elements)
    if (element && element->GetPartConfig()) configs.push_back(element->GetPartConfig());
  return configs;
}
}  // namespace

using SharedObjectNs::BaseVariables::IntVariable;

void EnemyCharacter::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  _body.Bind(*this, injector);
  _damage = injector.GetInternalLink<IntVariable>();
  _gameLevel = injector.GetExternalLink<Services::IGameLevel>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _enemyModel = injector.GetExternalLink<EnemyModel>();
}

void EnemyCharacter::OnTurnOn() {
  DressForLevel();
  _state = State::None;
  SetState(State::Idle);
}

void EnemyCharacter::Update() {
  if (_state == State::Battle) BattleStep();
}

// ------------------------------------------------------------------ dressing

std::vector<const CharacterPartConfig*> EnemyCharacter::ChoosePartsForLevel(int n) const {
  if (!_playerModel) return {};
  const Players::PlayerModel& model = *_playerModel;
  switch (n) {
    case 1: return ConfigsOf(PlayerModelExtension::GetAllElementsWithSuperAttack(model, SuperAttackType::IronMan));
    case 2: return ConfigsOf(PlayerModelExtension::GetAllElementsWithSuperAttack(model, SuperAttackType::SpiderMan));
    case 3: return ConfigsOf(PlayerModelExtension::GetAllElementsWithSuperAttack(model, SuperAttackType::Tanos));
    default: break;
  }
  // Levels 1 to 3 have already returned, so 5 and 10 draw a whole set here while 4, 6 and 7 fall
  // through to the mix below.
  if (n % kWholeSetEvery == 0) {
    auto type = static_cast<SuperAttackType>(platform::Random::Range(0, kSuperAttackTypeCount));
    return ConfigsOf(PlayerModelExtension::GetAllElementsWithSuperAttack(model, type));
  }
  // One random element per part type, drawn from every element, open or not.
  std::vector<CharacterPartModel*> all = model.GetAllElementsInstance();
  // Shuffling the local list once and taking the first match for each type makes the choice random
  // within the type. A type that no element has adds nothing, so the result can be shorter than
  // the number of types.
  Vantel::ListExtension::Shuffle(all);
  std::vector<const CharacterPartConfig*> chosen;
  for (int type = 0; type < CharacterPartConfig::kPartTypeCount; ++type) {
    for (CharacterPartModel* element : all) {
      const CharacterPartConfig* config = element ? element->GetPartConfig() : nullptr;
      if (!config || config->partType() != static_cast<PartType>(type)) continue;
      chosen.push_back(config);
      break;
    }
  }
  return chosen;
}

void EnemyCharacter::DressForLevel() {
  int n = _gameLevel ? _gameLevel->currentNumber() : 1;
  // The sum restarts at zero so that dressing again does not stack on the earlier parts. Parts
  // with damage buffs of 3 and 4 give strikes of 7, and the buffs count even when there is no view
  // to show the parts.
  _damage->value = 0;
  int health = 0;
  for (const CharacterPartConfig* config : ChoosePartsForLevel(n)) {
    if (CharacterView* view = _body._view.get()) view->SetPart(*config);
    _damage->value += config->damageBuff();
    health += config->healthBuff();
  }
  _body.RefillHealth(health);
}

// ------------------------------------------------------------------ states

void EnemyCharacter::BeginBatttle() {
  if (_state == State::Idle) SetState(State::Battle);
}

void EnemyCharacter::StateEntry() {
  _state = State::None;
  SetState(State::Idle);
}

void EnemyCharacter::SetState(State state) {
  // _state still holds the old state during entry, which is how the next line knows that a battle
  // is being left. Going from Battle to Die starts the death cross-fade, then stops the motion
  // controller, then stores Die.
  Enter(state);
  if (_state == State::Battle) _body.StopAi();
  _state = state;
}

void EnemyCharacter::Enter(State state) {
  switch (state) {
    case State::None:
    case State::Captured:
      break;
    case State::Idle:
      _body.CrossFade(Anim::kShuffling);
      break;
    case State::Battle:
      // Read at each entry, so a battle resumed after a capture picks up the model's current
      // speed.
      if (_enemyModel) _body.SetAttackSpeed(_enemyModel->attackSpeed().value());
      _body.CrossFade(Anim::kFirstAttack);
      _body.StartAi();
      break;
    case State::Die:
      if (_needDieAnimUpdate) _body.CrossFade(Anim::kDie);
      break;
  }
}

void EnemyCharacter::BattleStep() {
  _body._ai.Run();
  // The enemy's own life is checked first: if both fighters are down in the same step, it dies
  // instead of returning to Idle.
  if (!_body.isAlive()) {
    _needDieAnimUpdate = true;
    SetState(State::Die);
    return;
  }
  if (_body.IsOpponentDown()) SetState(State::Idle);
}

void EnemyCharacter::Begin() {
  // This path bypasses SetState, so it has to stop the motion controller itself. While Captured,
  // Update skips BattleStep, and health that reaches zero leads to Die only once End is called.
  if (_state == State::Battle) _body.StopAi();
  _state = State::Captured;
}

void EnemyCharacter::End(bool needDieAnimUpdate) {
  // Without a preceding Begin the call does nothing; otherwise it could push an idle enemy into
  // battle.
  if (_state != State::Captured) return;
  if (_body.isAlive()) {
    SetState(State::Battle);
    return;
  }
  _needDieAnimUpdate = needDieAnimUpdate;
  SetState(State::Die);
}

// ------------------------------------------------------------------ strikes

void EnemyCharacter::OnAnimAttack() { _body.StrikeOpponent(_damage->value); }

}  // namespace Client::Characters
