#pragma once
// One button of the tab bar: a click selects it; its image shows whether it is selected.
#include "platform/component.h"
#include "platform/render/sprite.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/image.h"

namespace Client::Ui {

class UiTapCnotroller;

class UiTapButton : public platform::Component, public platform::ui::TapListener {
 public:
  // Authored.
  const platform::Sprite* _activeSprite = nullptr;
  const platform::Sprite* _unactiveSprite = nullptr;
  platform::Ref<platform::ui::Image> _image;

  void OnSelected();
  void OnUnselected();
  void OnTap(platform::ui::PointerEvent& eventData) override;

 protected:
  void OnCreate() override;

 private:
  platform::Ref<UiTapCnotroller> _uiTapCnotroller;
};

}  // namespace Client::Ui
