#include "battle/fighters/player_character.h"

#include "battle/fighters/fighter_moves.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/super_attack_list.h"
#include "battle/overlays/world_tween_label.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "platform/audio/audio.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace Client::Characters {

namespace {
constexpr float kFade = 0.25f;
constexpr float kTapPermission = 1.0f;  // seconds of attacking that one tap buys
}  // namespace

using SharedObjectNs::BaseVariables::BoolVariable;
using SharedObjectNs::BaseVariables::IntVariable;
using SharedObjectNs::BaseVariables::StringVariable;

void PlayerCharacter::Awake() {
  SharedObject& injector = SharedObject::Own(*this);
  _model = injector.GetExternalLink<Players::PlayerModel>();
  _fx = injector.GetExternalLink<FxService>();
  _health = injector.GetInternalLink<Health>();
  _superAttackList = injector.GetInternalLink<SuperAttacks::SuperAttackList>();
  _superAttackEnergy = injector.GetInternalLink<IntVariable>("super-attack-energy");
  _idleAnimVariable = injector.GetInternalLink<StringVariable>("idle-anim");
  _aiCanAttack = injector.GetInternalLink<BoolVariable>("ai-can-attack");
  _aiAutoAttack = injector.GetInternalLink<BoolVariable>("ai-auto-attack");

  _superAttackEnergyBehaviour = std::make_unique<SuperAttackEnergyBehaviour>();
  _superAttackEnergyBehaviour->Bind(injector);
  _superAttackButtonBehaviour = std::make_unique<SuperAttackButtonBehaviour>();
  _superAttackButtonBehaviour->Bind(injector);
  _superAttackAutoActivator = std::make_unique<SuperAttackAutoActivator>();
  _superAttackAutoActivator->Bind(injector);

  _ai.Bind(injector);
}

void PlayerCharacter::OnEnable() {
  if (_model && _view) {
    const Players::DressedParts& dressed = _model->dressedParts();
    for (int i = 0; i < dressed.GetCount(); ++i)
      if (Players::CharacterPartModel* part = dressed.Get(i); part && part->GetPartConfig())
        _view->SetPart(*part->GetPartConfig());
  }
  _state = State::None;
  SetState(State::Idle);
  _attackSpeedFloat.Enter();
  if (_superAttackButtonBehaviourEnabled) _superAttackButtonBehaviour->setEnabled(true);
  if (_superAttackAutoActivatorEnabled) _superAttackAutoActivator->setEnabled(true);
}

void PlayerCharacter::OnDisable() {
  _superAttackButtonBehaviour->setEnabled(false);
  _superAttackAutoActivator->setEnabled(false);
}

void PlayerCharacter::Update() {
  _superAttackButtonBehaviour->Run();
  _superAttackAutoActivator->Run();
  _attackSpeedFloat.Update(platform::Time::deltaTime());
  if (_state == State::Battle)
    BattleStep();
  else if (_state == State::SuperAttack)
    SuperAttackStep();
}

bool PlayerCharacter::OnMessage(std::string_view message) {
  if (message != "OnAnimAttack") return false;
  OnAnimAttack();
  return true;
}

// ------------------------------------------------------------------ operations

void PlayerCharacter::BeginFightingIdle() {
  _idleAnimVariable->value = "FightingIdle";
  SetState(State::Idle);
}

void PlayerCharacter::BeginBattle() {
  if (_state != State::Idle) return;
  if (_updateHealth && _model) {
    int health = _model->dressedParts().GetHealthAmount();
    _health->Reset(health, health);
  }
  SetState(State::Battle);
}

void PlayerCharacter::BeginSuperAttack() {
  if (_state == State::Battle) SetState(State::SuperAttack);
}

void PlayerCharacter::StateEntry() {
  _state = State::None;
  SetState(State::Idle);
}

void PlayerCharacter::SetState(State state) {
  Enter(state);
  Exit(_state);
  _state = state;
}

void PlayerCharacter::SetPart(Players::CharacterPartModel* model) {
  if (!model || !model->GetPartConfig()) return;
  if (_model) _model->dressedParts().Set(model);
  if (_view) _view->SetPart(*model->GetPartConfig());
  onSetPart.Invoke();
}

bool PlayerCharacter::isAlive() const { return !_health->isZero(); }

ISuperAttackTarget* PlayerCharacter::Get() {
  platform::SceneObject* target = _target.get();
  return target ? target->GetComponent<ISuperAttackTarget>() : nullptr;
}

// ------------------------------------------------------------------ states

void PlayerCharacter::Enter(State state) {
  switch (state) {
    case State::None:
      break;
    case State::Idle:
      CrossFade(_idleAnimVariable->value);
      break;
    case State::Battle:
      _ai.Init(animator(), _target.get(), sceneObject(), _characterCollider.get());
      _ai.setEnabled(true);
      break;
    case State::SuperAttack:
      SuperAttackEntry();
      break;
    case State::Die:
      CrossFade("Die");
      break;
  }
}

void PlayerCharacter::Exit(State state) {
  if (state == State::Battle) _ai.setEnabled(false);
  if (state == State::SuperAttack) _superAttack.reset();
}

void PlayerCharacter::SuperAttackEntry() {
  _superAttackEnergy->value = 0;
  const SuperAttacks::SuperAttack* asset = _superAttackList->Find(_superAttackType);
  if (!asset) {
    // Without an asset there is nothing to run: the next step goes back to the battle.
    platform::Log::Warning("PlayerCharacter.SetState(NotFoundSuperAttack, Type=" +
                           std::string(ToString(_superAttackType)) + ")");
    _superAttack.reset();
    return;
  }
  _superAttack = asset->Clone();
  _superAttack->Awake2(SharedObject::Own(*this));
  if (!_superAttack->sound.empty()) platform::Audio::Get().Play(_superAttack->sound);
  _superAttack->Enter();
}

void PlayerCharacter::BattleStep() {
  if (platform::Input::PointerPressed()) {
    _attackSpeedFloat.Boost();
    _battleLastClick = kTapPermission;
    if (!_tapSound.empty()) platform::Audio::Get().PlayVaried(_tapSound, 0.35f, 0.15f);
  }
  if (platform::Animator* a = animator()) a->SetFloat("attackSpeed", _attackSpeedFloat.value());
  _ai.Run();
  if (!_aiAutoAttack->value) {
    _aiCanAttack->value = _battleLastClick > 0.0f;
    _battleLastClick -= platform::Time::deltaTime();
  }

  if (_health->isZero()) {
    SetState(State::Die);
    return;
  }
  platform::SceneObject* target = _target.get();
  ILife* life = target ? target->GetComponent<ILife>() : nullptr;
  if (life && !life->isAlive()) {
    _idleAnimVariable->value = "Shuffling";
    SetState(State::Idle);
    return;
  }
  if (platform::Input::KeyPressed(platform::Key::Space)) SetState(State::SuperAttack);
}

void PlayerCharacter::SuperAttackStep() {
  if (!_superAttack || _superAttack->isComplete()) SetState(State::Battle);
}

// ------------------------------------------------------------------ strikes and motion

void PlayerCharacter::OnAnimAttack() {
  if (_state == State::SuperAttack) {
    if (_superAttack) _superAttack->OnAnimAttack();
    return;
  }
  if (_state != State::Battle) return;
  _superAttackEnergyBehaviour->OnAnimAttack();
  StrikeOpponent(_target.get(), _model ? _model->dressedParts().GetDamageAmount() : 0, _fx);
}

void PlayerCharacter::TakeDamage(int amount) {
  int taken = _health->Take(amount);
  if (taken <= 0) return;
  if (_hitLabelTemplate) Ui::WorldTweenLabel::ShowDamage(*_hitLabelTemplate, sceneObject()->position(), taken);
}

void PlayerCharacter::OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) {
  ApplyRootMotion(*sceneObject(), _characterCollider.get(), deltaPosition, deltaRotation);
}

void PlayerCharacter::CrossFade(std::string_view stateName) {
  if (platform::Animator* a = animator()) a->CrossFade(stateName, kFade);
}

platform::Animator* PlayerCharacter::animator() const {
  CharacterView* view = _view.get();
  return view ? view->animator() : nullptr;
}

}  // namespace Client::Characters
