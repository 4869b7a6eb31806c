#pragma once
// The tap-to-hit hint over the hero: shown with the battle, it stays at least two seconds
// and until the player has tapped twice while it is up.
#include "platform/component.h"

namespace Client::Characters {

class ICharacterStateProvider;

class CharacterHelpLabel : public platform::Component {
 public:
  static constexpr const char* kLabelLink = "tap-to-hit-label";

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void Update() override;

 private:
  ICharacterStateProvider* _characterStateProvider = nullptr;
  platform::Ref<platform::SceneObject> _labelObject;
  int _mouseDownCount = 0;
  float _time = 0.0f;
  bool _completed = false;
};

}  // namespace Client::Characters
