#pragma once
// The floating damage number's motion: it pops up, rises and fades out over its life.
#include "battle/overlays/world_tween_label.h"
#include "platform/component.h"
#include "platform/render/world_label.h"

namespace content {

class RiseAndFade : public platform::Component {
 public:
  platform::Ref<platform::WorldLabel> _label;
  platform::Ref<Client::Ui::WorldTweenLabel> _number;  // takes the rise and the size
  float _lifetime = Client::Ui::WorldTweenLabel::kLifetime;  // seconds until fully faded, when the label goes
  float _rise = 0.5f;       // units risen over the lifetime: from the chest to the head
  float _popScale = 1.35f;  // scale at the top of the pop

 protected:
  void OnTurnOn() override;
  void Update() override;

 private:
  float _age = 0.0f;
};

}  // namespace content
