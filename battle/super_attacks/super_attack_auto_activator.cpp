/*
 * Alternates between two phases kept in _state: watching the gauge, and waiting for a fired super
 * attack to end. While watching, a tick redraws the fill and icon and fires once the gauge is full
 * in battle. While waiting, the button is left as it is until the character leaves the super
 * attack.
 */
#include "battle/super_attacks/super_attack_auto_activator.h"

#include "battle/fighters/fighter_names.h"
#include "battle/fighters/player_character.h"
#include "battle/fighters/super_attack_gauge.h"
#include "battle/super_attacks/super_attack_icon.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "platform/render/particle_system.h"

namespace Client::Characters {

using SharedObjectNs::BaseVariables::IntVariable;

namespace {

// Guards only the upper bound, so a button with fewer children simply lacks that decoration; the
// index must not be negative.
platform::SceneObject* Child(Ui::SuperAttackButtonView& button, int index) {
  platform::SceneObject* object = button.sceneObject();
  return index < object->childCount() ? object->child(index) : nullptr;
}

// Walks the whole subtree depth first, so nested particle systems start in the same call.
void PlayParticles(platform::SceneObject& object) {
  for (int i = 0; i < object.componentCount(); ++i)
    if (auto* particles = dynamic_cast<platform::ParticleSystem*>(object.component(i))) particles->Play();
  for (int i = 0; i < object.childCount(); ++i) PlayParticles(*object.child(i));
}

}  // namespace

void SuperAttackAutoActivator::Bind(IInjector& injector) {
  _superAttackButton.reset(injector.GetExternalLink<Ui::SuperAttackButtonView>(kButtonLink));
  _superAttackEnergy = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergy);
  _superAttackEnergyMax = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergyMax);
  _characterStateProvider = injector.GetInternalLink<ICharacterStateProvider>();
  _playerCharacter = injector.GetInternalLink<PlayerCharacter>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
}

void SuperAttackAutoActivator::Enter() {
  // Reset even when the button is missing, so a wait left over from an earlier stay is not carried
  // on.
  _state = false;
  _cache1 = -1;
  Ui::SuperAttackButtonView* button = _superAttackButton.get();
  if (!button) return;
  button->sceneObject()->SetOn(true);
  if (platform::SceneObject* waiting = Child(*button, 0)) waiting->SetOn(true);
}

void SuperAttackAutoActivator::Exit() {
  if (Ui::SuperAttackButtonView* button = _superAttackButton.get()) button->sceneObject()->SetOn(false);
}

void SuperAttackAutoActivator::Tick() {
  Ui::SuperAttackButtonView* button = _superAttackButton.get();
  if (!button) return;
  if (_state) {
    if (_characterStateProvider->isSuperAttack()) return;
    if (platform::SceneObject* waiting = Child(*button, 0)) waiting->SetOn(true);
    _state = false;
    // Leaves the gauge for the next tick, so a gauge that is already full fires again one tick
    // later at the earliest.
    return;
  }
  int energy = _superAttackEnergy->value;
  button->SetFillAmount(SuperAttackGauge::Fill(energy, _superAttackEnergyMax->value));
  ShowSuperAttackIcon(*button, _playerModel, _playerCharacter->superAttackType());
  // Comes after the drawing, so the button shows the full gauge on the tick that fires.
  if (_characterStateProvider->isBattle() && SuperAttackGauge::IsFull(energy, _superAttackEnergyMax->value)) Fire(*button);
}

void SuperAttackAutoActivator::Fire(Ui::SuperAttackButtonView& button) {
  if (platform::SceneObject* waiting = Child(button, 0)) waiting->SetOn(false);
  if (platform::SceneObject* burst = Child(button, 1)) PlayParticles(*burst);
  if (_playerCharacter->state() == PlayerCharacter::State::Battle) _playerCharacter->SetState(PlayerCharacter::State::SuperAttack);
  // From the next tick on this holds back the gauge check, so energy that is still full cannot
  // fire a second time during the super attack.
  _state = true;
  _cache1 = -1;
}

}  // namespace Client::Characters
