#pragma once
// Fires the hero's super attack from the on-screen button: shows the gauge's fill and the
// chosen set's icon, shines when full, and takes a click only at a full gauge in battle.
#include "battle/super_attacks/super_attack_button_view.h"
#include "framework/base_variables.h"
#include "framework/behaviour.h"

namespace Client::Players {
class PlayerModel;
}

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
  void OnClick();

  platform::Ref<Ui::SuperAttackButtonView> _butttonView;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergy = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergyMax = nullptr;
  PlayerCharacter* _playerCharacter = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  int _cache1 = -1;  // the super attack type whose icon is shown
};

}  // namespace Client::Characters
