#pragma once
// A pressable control: shows a pressed look while held and raises `onClick` on a click
// (down and up on it without a drag). The look is a colour multiplier on its target graphic
// (the Graphic on its own object when none is set). A button that is not interactable shows
// the disabled colour and does nothing.
#include <glm/vec4.hpp>

#include <string>

#include "platform/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
  glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  bool interactable() const { return _interactable; }
  void setInteractable(bool value);
  bool pressed() const { return _pressed; }
  // The sound every button makes on a click ("" for none).
  static void SetClickSound(std::string name);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { ApplyLook(); }
  void OnDisable() override;

 private:
  Graphic* target() const;
  void ApplyLook();

  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace platform::ui
