/*
 * Runs the hero as a state machine. OnCreate fetches the shared links and builds the three
 * super-attack helpers, so it must come before turning on, updating or striking. Each Update runs
 * the button and auto-activator helpers, moves the tap-driven attack speed on and then steps
 * Battle or SuperAttack. Strikes arrive separately, from animation events through OnAnimAttack,
 * and the current state decides where they go. Energy, the idle clip and the attack permission
 * travel in shared variables.
 */
#include "battle/fighters/player_character.h"

#include "battle/fighters/fighter_names.h"
#include "battle/super_attacks/super_attack_list.h"
#include "framework/shared_object.h"
#include "model/haptic_pulses.h"
#include "model/player_model.h"
#include "platform/audio/audio.h"
#include "platform/engine_calls.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace Client::Characters {

namespace {
constexpr float kTapPermission = 1.0f;  // seconds of attacking that one tap buys
}  // namespace

using SharedObjectNs::BaseVariables::BoolVariable;
using SharedObjectNs::BaseVariables::IntVariable;
using SharedObjectNs::BaseVariables::StringVariable;

void PlayerCharacter::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  // The model may be missing: its uses check for that, a strike then carries 0 damage and
  // BeginBattle skips the refill.
  _model = injector.GetExternalLink<Players::PlayerModel>();
  _body.Bind(*this, injector);
  _superAttackList = injector.GetInternalLink<SuperAttacks::SuperAttackList>();
  _superAttackEnergy = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergy);
  _idleAnimVariable = injector.GetInternalLink<StringVariable>(Links::kIdleAnim);
  _aiCanAttack = injector.GetInternalLink<BoolVariable>(Links::kAiCanAttack);
  _aiAutoAttack = injector.GetInternalLink<BoolVariable>(Links::kAiAutoAttack);

  _superAttackEnergyBehaviour = std::make_unique<SuperAttackEnergyBehaviour>();
  _superAttackEnergyBehaviour->Bind(injector);
  _superAttackButtonBehaviour = std::make_unique<SuperAttackButtonBehaviour>();
  _superAttackButtonBehaviour->Bind(injector);
  _superAttackAutoActivator = std::make_unique<SuperAttackAutoActivator>();
  _superAttackAutoActivator->Bind(injector);
}

void PlayerCharacter::OnTurnOn() {
  CharacterView* view = _body._view.get();
  if (_model && view) {
    const Players::DressedParts& dressed = _model->dressedParts();
    for (int i = 0; i < dressed.GetCount(); ++i)
      if (Players::CharacterPartModel* part = dressed.Get(i); part && part->GetPartConfig())
        view->SetPart(*part->GetPartConfig());
  }
  // With None stored first, the Exit inside SetState has nothing to end, and only the idle clip is
  // started.
  _state = State::None;
  SetState(State::Idle);
  _attackSpeedFloat.Enter();
  if (_superAttackButtonBehaviourEnabled) _superAttackButtonBehaviour->setEnabled(true);
  if (_superAttackAutoActivatorEnabled) _superAttackAutoActivator->setEnabled(true);
}

void PlayerCharacter::OnTurnOff() {
  _superAttackButtonBehaviour->setEnabled(false);
  _superAttackAutoActivator->setEnabled(false);
}

void PlayerCharacter::Update() {
  _superAttackButtonBehaviour->Run();
  _superAttackAutoActivator->Run();
  _attackSpeedFloat.Update(platform::GameTime::delta());
  if (_state == State::Battle)
    BattleStep();
  else if (_state == State::SuperAttack)
    SuperAttackStep();
}

// ------------------------------------------------------------------ operations

void PlayerCharacter::BeginFightingIdle() {
  // Set before SetState, because entering Idle reads this variable for its clip.
  _idleAnimVariable->value = Anim::kFightingIdle;
  SetState(State::Idle);
}

void PlayerCharacter::BeginBattle() {
  if (_state != State::Idle) return;
  if (_model) _body.RefillHealth(_model->dressedParts().GetHealthAmount());
  SetState(State::Battle);
}

void PlayerCharacter::BeginSuperAttack() {
  if (_state == State::Battle) SetState(State::SuperAttack);
}

void PlayerCharacter::StateEntry() {
  _state = State::None;
  SetState(State::Idle);
}

// Enter runs while _state still holds the old state, and Exit follows it. Setting the current
// state again is therefore not an empty step: SuperAttack to SuperAttack would clone a new attack
// and then drop it in Exit, and Battle to Battle would start the AI and then stop it.
void PlayerCharacter::SetState(State state) {
  Enter(state);
  Exit(_state);
  _state = state;
}

void PlayerCharacter::SetPart(Players::CharacterPartModel* model) {
  if (!model || !model->GetPartConfig()) return;
  if (_model) _model->dressedParts().Set(model);
  if (CharacterView* view = _body._view.get()) view->SetPart(*model->GetPartConfig());
  // Raised last, so listeners find both the model and the view already changed.
  onSetPart.Invoke();
}

ISuperAttackTarget* PlayerCharacter::Get() {
  platform::SceneObject* target = _body._target.get();
  return target ? target->Get<ISuperAttackTarget>() : nullptr;
}

// ------------------------------------------------------------------ states

void PlayerCharacter::Enter(State state) {
  switch (state) {
    case State::None:
      break;
    case State::Idle:
      _body.CrossFade(_idleAnimVariable->value);
      break;
    case State::Battle:
      _body.StartAi();
      break;
    case State::SuperAttack:
      SuperAttackEntry();
      break;
    case State::Die:
      _body.CrossFade(Anim::kDie);
      break;
  }
}

void PlayerCharacter::Exit(State state) {
  if (state == State::Battle) _body.StopAi();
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
  // The attack runs on its own copy, which Exit drops. The type was read just above, so one set
  // during an attack counts from the next.
  _superAttack = asset->Clone();
  _superAttack->Awake2(SharedObject::Own(*this));
  if (!_superAttack->sound.empty()) platform::Audio::Get().Play(_superAttack->sound.str());
  _superAttack->Enter();
}

void PlayerCharacter::BattleStep() {
  if (platform::Input::PointerPressed()) {
    _attackSpeedFloat.Boost();
    _battleLastClick = kTapPermission;
    if (!_tapSound.empty()) platform::Audio::Get().PlayVaried(_tapSound, 0.35f, 0.15f);
  }
  _body.SetAttackSpeed(_attackSpeedFloat.value());
  _body._ai.Run();
  if (!_aiAutoAttack->value) {
    // Tested before the countdown: with frames of 0.25 s the tap's frame sees 1.0, the next three
    // see 0.75, 0.5 and 0.25, and the fifth sees 0 and clears the flag. A new tap restarts the
    // second instead of adding to it. With auto attack on, neither the flag nor the time is
    // touched here.
    _aiCanAttack->value = _battleLastClick > 0.0f;
    _battleLastClick -= platform::GameTime::delta();
  }

  // Own death is tested first, so when both fighters are down in one frame the hero goes to Die,
  // not to the shuffling idle.
  if (!_body.isAlive()) {
    SetState(State::Die);
    return;
  }
  if (_body.IsOpponentDown()) {
    _idleAnimVariable->value = Anim::kShuffling;
    SetState(State::Idle);
    return;
  }
  if (platform::Input::KeyPressed(platform::Key::Space)) SetState(State::SuperAttack);
}

void PlayerCharacter::SuperAttackStep() {
  if (!_superAttack || _superAttack->isComplete()) SetState(State::Battle);
}

// ------------------------------------------------------------------ strikes

void PlayerCharacter::OnAnimAttack() {
  // During a super attack the clip's strikes belong to that attack: they add no energy and deal no
  // ordinary damage.
  if (_state == State::SuperAttack) {
    if (_superAttack) _superAttack->OnAnimAttack();
    return;
  }
  if (_state != State::Battle) return;
  // The energy step is added whether or not StrikeOpponent reports success; the haptic pulse needs
  // that success.
  _superAttackEnergyBehaviour->OnAnimAttack();
  if (_body.StrikeOpponent(_model ? _model->dressedParts().GetDamageAmount() : 0))
    platform::Haptics::Get().Pulse(HapticPulses::kStrike);
}

}  // namespace Client::Characters
