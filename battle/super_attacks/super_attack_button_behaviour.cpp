/*
 * Lets the player start the super attack by a click. Enter and Exit show the button and pair the
 * click subscription, Tick mirrors the gauge and icon onto it, and OnClick moves the character
 * from Battle to SuperAttack. The energy is only read here, not spent.
 */
#include "battle/super_attacks/super_attack_button_behaviour.h"

#include "battle/fighters/fighter_names.h"
#include "battle/fighters/player_character.h"
#include "battle/fighters/super_attack_gauge.h"
#include "battle/super_attacks/super_attack_icon.h"
#include "framework/shared_object.h"
#include "model/player_model.h"

namespace Client::Characters {

using SharedObjectNs::BaseVariables::IntVariable;

void SuperAttackButtonBehaviour::Bind(IInjector& injector) {
  _butttonView.reset(injector.GetExternalLink<Ui::SuperAttackButtonView>());
  _superAttackEnergy = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergy);
  _superAttackEnergyMax = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergyMax);
  _playerCharacter = injector.GetInternalLink<PlayerCharacter>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
}

void SuperAttackButtonBehaviour::Enter() {
  Ui::SuperAttackButtonView* view = _butttonView.get();
  if (!view) return;
  view->sceneObject()->SetOn(true);
  view->onClick.Add(this, &SuperAttackButtonBehaviour::OnClick);
  // Makes the next tick in battle draw the icon even if the type has not changed since the last
  // stay, as long as no type has the value -1.
  _cache1 = -1;
}

void SuperAttackButtonBehaviour::Exit() {
  Ui::SuperAttackButtonView* view = _butttonView.get();
  if (!view) return;
  // Must mirror the Add in Enter, or the view would keep a handler for a behaviour that is no
  // longer active.
  view->onClick.Remove(this, &SuperAttackButtonBehaviour::OnClick);
  view->sceneObject()->SetOn(false);
}

void SuperAttackButtonBehaviour::Tick() {
  Ui::SuperAttackButtonView* view = _butttonView.get();
  if (!view) return;
  PlayerCharacter::State state = _playerCharacter->state();
  // In other states the button keeps its last fill, lines and icon.
  if (state != PlayerCharacter::State::Battle && state != PlayerCharacter::State::SuperAttack) return;
  view->SetFillAmount(SuperAttackGauge::Fill(_superAttackEnergy->value, _superAttackEnergyMax->value));
  view->SetActiveLines(SuperAttackGauge::IsFull(_superAttackEnergy->value, _superAttackEnergyMax->value));
  int type = static_cast<int>(_playerCharacter->superAttackType());
  // The icon is redrawn only when the type changes, while the fill and lines are refreshed on each
  // tick that gets this far.
  if (type == _cache1) return;
  _cache1 = type;
  ShowSuperAttackIcon(*view, _playerModel, _playerCharacter->superAttackType());
}

void SuperAttackButtonBehaviour::OnClick() {
  if (!SuperAttackGauge::IsFull(_superAttackEnergy->value, _superAttackEnergyMax->value)) return;
  // Tick also runs during the super attack, so the button can still look ready then; this check
  // makes such a click do nothing.
  if (_playerCharacter->state() != PlayerCharacter::State::Battle) return;
  _playerCharacter->SetState(PlayerCharacter::State::SuperAttack);
}

}  // namespace Client::Characters
