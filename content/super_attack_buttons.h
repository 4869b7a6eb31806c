#pragma once
// The two super-attack buttons of a fight, on their own canvas at the bottom of the screen:
// the one the player presses, and the one that fires by itself. Each scene shows one of them.
#include "battle/super_attacks/super_attack_button_view.h"
#include "platform/component.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace content {

struct SuperAttackButtons {
  Client::Ui::SuperAttackButtonView* manual = nullptr;
  Client::Ui::SuperAttackButtonView* automatic = nullptr;
};

// Both start hidden; their behaviours on the hero show them.
SuperAttackButtons BuildSuperAttackButtons();

// A ring that widens and fades round the button while its burst clock (the particle system
// the activator plays at the firing) runs.
class ButtonBurst : public platform::Component {
 public:
  static constexpr float kLength = 0.5f;

  platform::Ref<platform::ParticleSystem> _clock;
  platform::Ref<platform::ui::Image> _ring;
  float _size = 300.0f;

 protected:
  void Update() override;
};

}  // namespace content
