#include "battle/fighters/super_attack_energy_behaviour.h"

#include <algorithm>

#include "battle/fighters/super_attack_gauge.h"

namespace Client::Characters {

using SharedObjectNs::BaseVariables::IntVariable;

void SuperAttackEnergyBehaviour::Bind(IInjector& injector) {
  _superAttackEnergy = injector.GetInternalLink<IntVariable>("super-attack-energy");
  _superAttackEnergyMax = injector.GetInternalLink<IntVariable>("super-attack-energy-max");
  _superAttackStep = injector.GetInternalLink<IntVariable>("super-attack-energy-step");
}

void SuperAttackEnergyBehaviour::OnAnimAttack() {
  if (!_superAttackEnergy) return;
  int max = SuperAttackGauge::Max(_superAttackEnergyMax->value);
  _superAttackEnergy->value = std::min(_superAttackEnergy->value + _superAttackStep->value, max);
}

}  // namespace Client::Characters
