#pragma once
// Fires the hero's super attack by itself as soon as the gauge is full in battle, then waits
// for it to end before watching the gauge again. Its button shows the fill and the icon;
// child 0 of the button shows while waiting, child 1's particles burst at the firing.
#include "battle/super_attacks/super_attack_button_view.h"
#include "framework/base_variables.h"
#include "framework/behaviour.h"

namespace Client::Players {
class PlayerModel;
}

namespace Client::Characters {

class ICharacterStateProvider;
class PlayerCharacter;

class SuperAttackAutoActivator : public Vantel::Behaviour {
 public:
  static constexpr const char* kButtonLink = "super-attack-2-button";

  void Bind(IInjector& injector) override;

 protected:
  void Enter() override;
  void Exit() override;
  void Tick() override;

 private:
  void Fire(Ui::SuperAttackButtonView& button);

  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergy = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _superAttackEnergyMax = nullptr;
  ICharacterStateProvider* _characterStateProvider = nullptr;
  PlayerCharacter* _playerCharacter = nullptr;
  platform::Ref<Ui::SuperAttackButtonView> _superAttackButton;
  Players::PlayerModel* _playerModel = nullptr;
  bool _state = false;  // fired, waiting for the super attack to end
  int _cache1 = -1;
};

}  // namespace Client::Characters
