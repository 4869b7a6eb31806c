#include "battle/fighters/enemy_character.h"

#include "battle/fighters/fighter_moves.h"
#include "battle/fighters/fx_service.h"
#include "battle/overlays/world_tween_label.h"
#include "framework/list_extension.h"
#include "framework/shared_object.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "model/player_model_extension.h"
#include "platform/random.h"
#include "services/level_loop_system.h"

namespace Client::Characters {

namespace {
constexpr float kFade = 0.25f;
constexpr int kWholeSetEvery = 5;             // levels 5, 10, 15 ... wear one random whole set

using Players::CharacterPartModel;
using Players::PlayerModelExtension;
using PartType = CharacterPartConfig::PartType;

std::vector<const CharacterPartConfig*> ConfigsOf(const std::vector<CharacterPartModel*>& elements) {
  std::vector<const CharacterPartConfig*> configs;
  for (CharacterPartModel* element : elements)
    if (element && element->GetPartConfig()) configs.push_back(element->GetPartConfig());
  return configs;
}
}  // namespace

using SharedObjectNs::BaseVariables::IntVariable;

void EnemyCharacter::Awake() {
  SharedObject& injector = SharedObject::Own(*this);
  _health = injector.GetInternalLink<Health>();
  _damage = injector.GetInternalLink<IntVariable>();
  _fxService = injector.GetExternalLink<FxService>();
  _ai.Bind(injector);
  _gameLevel = injector.GetExternalLink<Services::IGameLevel>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _enemyModel = injector.GetExternalLink<EnemyModel>();
}

void EnemyCharacter::OnEnable() {
  DressForLevel();
  _state = State::None;
  SetState(State::Idle);
}

void EnemyCharacter::Update() {
  if (_state == State::Battle) BattleStep();
}

bool EnemyCharacter::OnMessage(std::string_view message) {
  if (message != "OnAnimAttack") return false;
  OnAnimAttack();
  return true;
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
  if (n % kWholeSetEvery == 0) {
    auto type = static_cast<SuperAttackType>(platform::Random::Range(0, kSuperAttackTypeCount));
    return ConfigsOf(PlayerModelExtension::GetAllElementsWithSuperAttack(model, type));
  }
  // One random element per part type, drawn from every element, open or not.
  std::vector<CharacterPartModel*> all = model.GetAllElementsInstance();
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
  _damage->value = 0;
  int health = 0;
  for (const CharacterPartConfig* config : ChoosePartsForLevel(n)) {
    if (CharacterView* view = _view.get()) view->SetPart(*config);
    _damage->value += config->damageBuff();
    health += config->healthBuff();
  }
  if (_updateHealth) _health->Reset(health, health);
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
  Enter(state);
  if (_state == State::Battle) _ai.setEnabled(false);
  _state = state;
}

void EnemyCharacter::Enter(State state) {
  switch (state) {
    case State::None:
    case State::Captured:
      break;
    case State::Idle:
      CrossFade("Shuffling");
      break;
    case State::Battle:
      if (platform::Animator* a = animator(); a && _enemyModel) a->SetFloat("attackSpeed", _enemyModel->attackSpeed().value());
      CrossFade("Attack0");
      _ai.Init(animator(), _target.get(), sceneObject(), _characterCollider.get());
      _ai.setEnabled(true);
      break;
    case State::Die:
      if (_needDieAnimUpdate) CrossFade("Die");
      break;
  }
}

void EnemyCharacter::BattleStep() {
  _ai.Run();
  if (_health->current() == 0) {
    _needDieAnimUpdate = true;
    SetState(State::Die);
    return;
  }
  platform::SceneObject* target = _target.get();
  ILife* life = target ? target->GetComponent<ILife>() : nullptr;
  if (life && !life->isAlive()) SetState(State::Idle);
}

void EnemyCharacter::Begin() {
  if (_state == State::Battle) _ai.setEnabled(false);
  _state = State::Captured;
}

void EnemyCharacter::End(bool needDieAnimUpdate) {
  if (_state != State::Captured) return;
  if (!_health->isZero()) {
    SetState(State::Battle);
    return;
  }
  _needDieAnimUpdate = needDieAnimUpdate;
  SetState(State::Die);
}

// ------------------------------------------------------------------ strikes and motion

void EnemyCharacter::OnAnimAttack() { StrikeOpponent(_target.get(), _damage->value, _fxService); }

void EnemyCharacter::TakeDamage(int amount) {
  int taken = _health->Take(amount);
  if (taken <= 0) return;
  if (_hitLabelTemplate) Ui::WorldTweenLabel::ShowDamage(*_hitLabelTemplate, sceneObject()->position(), taken);
}

bool EnemyCharacter::isAlive() const { return _health->current() != 0; }

platform::Animator* EnemyCharacter::animator() const {
  CharacterView* view = _view.get();
  return view ? view->animator() : nullptr;
}

void EnemyCharacter::OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) {
  ApplyRootMotion(*sceneObject(), _characterCollider.get(), deltaPosition, deltaRotation);
}

void EnemyCharacter::CrossFade(std::string_view stateName) {
  if (platform::Animator* a = animator()) a->CrossFade(stateName, kFade);
}

}  // namespace Client::Characters
