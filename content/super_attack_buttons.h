#pragma once
// The two super-attack buttons: the one the player presses, and the one that fires by itself.
// A scene shows one of them.
#include "battle/super_attacks/super_attack_button_view.h"
#include "platform/component.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"

namespace content {

inline constexpr const char* kSuperAttackButton = "SuperAttackButton";  // the one the player presses
inline constexpr const char* kSuperAttackLines = "Lines";  // its shine while the gauge is full

// The player's button, at the bottom right of `screen` (the fight's screen). Hidden until
// the hero's button behaviour shows it.
Client::Ui::SuperAttackButtonView* AddSuperAttackButton(platform::SceneObject* screen);
// The button that fires by itself, on a canvas of its own. Hidden until the hero's activator
// shows it.
Client::Ui::SuperAttackButtonView* AddSuperAttackAutoButton();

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
