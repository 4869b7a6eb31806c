/*
 * Raises the shared super-attack energy by the shared step on each call, once Bind has found the
 * variables.
 */
#include "battle/fighters/super_attack_energy_behaviour.h"

#include <algorithm>

#include "battle/fighters/fighter_names.h"
#include "battle/fighters/super_attack_gauge.h"

namespace Client::Characters {

using SharedObjectNs::BaseVariables::IntVariable;

void SuperAttackEnergyBehaviour::Bind(IInjector& injector) {
  _superAttackEnergy = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergy);
  _superAttackEnergyMax = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergyMax);
  _superAttackStep = injector.GetInternalLink<IntVariable>(Links::kSuperAttackEnergyStep);
}

void SuperAttackEnergyBehaviour::OnAnimAttack() {
  if (!_superAttackEnergy) return;
  int max = SuperAttackGauge::Max(_superAttackEnergyMax->value);
  // The cap keeps the gauge able to fill, since IsFull tests for equality: energy 9 with step 2
  // and maximum 10 ends at 10, not 11.
  _superAttackEnergy->value = std::min(_superAttackEnergy->value + _superAttackStep->value, max);
}

}  // namespace Client::Characters
