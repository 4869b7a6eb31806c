#pragma once
// Shows a fighter's nickname only during the battle.
#include "platform/component.h"

namespace Client::Characters {

class ICharacterStateProvider;

class CharacterNickname : public platform::Component {
 public:
  // Configured.
  platform::Ref<platform::SceneObject> _nickname;

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void Update() override;

 private:
  ICharacterStateProvider* _characterStateProvider = nullptr;
};

}  // namespace Client::Characters
