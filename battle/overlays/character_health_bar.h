#pragma once
// Shows a fighter's health bar during the battle, filled with its health.
#include "battle/overlays/health_bar_instance_canvas.h"
#include "platform/component.h"

namespace Client {
class Health;
}

namespace Client::Characters {

class ICharacterStateProvider;

class CharacterHealthBar : public platform::Component {
 public:
  // Configured.
  platform::Ref<HealthBar_InstanceCanvas> _healthBar;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Health* _health = nullptr;
  ICharacterStateProvider* _characterStateProvider = nullptr;
};

}  // namespace Client::Characters
