#pragma once
// The super-attack gauge: every ordinary strike of the hero adds one step, up to the maximum.
#include "framework/base_variables.h"
#include "framework/behaviour.h"

namespace Client::Characters {

class SuperAttackEnergyBehaviour : public Vantel::Behaviour {
 public:
  void Bind(IInjector& injector) override;
  // Called by the hero on each ordinary strike; the behaviour is never enabled or run.
  void OnAnimAttack();

 private:
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergy = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergyMax = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackStep = nullptr;
};

}  // namespace Client::Characters
