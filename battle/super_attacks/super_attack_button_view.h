#pragma once
// The super-attack button: the icon of the chosen hero set, a fill that shows the gauge, and
// lines that shine round it while the gauge is full.
#include <string_view>

#include "framework/event.h"
#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Client::Ui {

class SuperAttackButtonView : public platform::Component {
 public:
  // Configured.
  platform::Ref<platform::ui::Image> _iconImage;
  platform::Ref<platform::ui::Image> _filledImage;
  platform::Ref<platform::SceneObject> _linesObject;
  // The pressable part; its click raises onClick. May be absent (the automatic button).
  platform::Ref<platform::ui::Button> _button;

  Vantel::Event<> onClick;

  void SetFillAmount(float amount);
  // A sprite of the art kit by name.
  void SetSprite(std::string_view spriteName);
  void SetActiveLines(bool value);
  void OnClick() { onClick.Invoke(); }

 protected:
  void OnCreate() override;
};

}  // namespace Client::Ui
