#include "battle/super_attacks/super_attack_auto_activator.h"

#include "battle/fighters/player_character.h"

namespace Client::Characters {

using SharedObjectNs::BaseVariables::IntVariable;

void SuperAttackAutoActivator::Bind(IInjector& injector) {
  _superAttackEnergy = injector.GetInternalLink<IntVariable>("super-attack-energy");
  _superAttackEnergyMax = injector.GetInternalLink<IntVariable>("super-attack-energy-max");
  _characterStateProvider = injector.GetInternalLink<ICharacterStateProvider>();
  _playerCharacter = injector.GetInternalLink<PlayerCharacter>();
}

void SuperAttackAutoActivator::Enter() {
  _state = false;
  _cache1 = -1;
}

void SuperAttackAutoActivator::Exit() {}

void SuperAttackAutoActivator::Tick() {}

}  // namespace Client::Characters
