#include "battle/super_attacks/super_attack_button_behaviour.h"

#include "battle/fighters/player_character.h"

namespace Client::Characters {

using SharedObjectNs::BaseVariables::IntVariable;

void SuperAttackButtonBehaviour::Bind(IInjector& injector) {
  _superAttackEnergy = injector.GetInternalLink<IntVariable>("super-attack-energy");
  _superAttackEnergyMax = injector.GetInternalLink<IntVariable>("super-attack-energy-max");
  _playerCharacter = injector.GetInternalLink<PlayerCharacter>();
}

void SuperAttackButtonBehaviour::Enter() { _cache1 = -1; }

void SuperAttackButtonBehaviour::Exit() {}

void SuperAttackButtonBehaviour::Tick() {}

}  // namespace Client::Characters
