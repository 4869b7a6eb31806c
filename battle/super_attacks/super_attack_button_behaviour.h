#pragma once
// Fires the hero's super attack from the on-screen button once the gauge is full. Until the
// button exists in a scene it only keeps its links, so a scene without it still fights.
#include "framework/base_variables.h"
#include "framework/behaviour.h"

namespace Client::Characters {

class PlayerCharacter;

class SuperAttackButtonBehaviour : public Vantel::Behaviour {
 public:
  void Bind(IInjector& injector) override;

 protected:
  void Enter() override;
  void Exit() override;
  void Tick() override;

 private:
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergy = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergyMax = nullptr;
  PlayerCharacter* _playerCharacter = nullptr;
  int _cache1 = -1;
};

}  // namespace Client::Characters
