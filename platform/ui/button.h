#pragma once
// A pressable control: shows a pressed look while held and raises `onClick` on a click
// (down and up on it without a drag). The look is a colour multiplier on its target graphic
// (the Graphic on its own object when none is set). A button that is not interactable shows
// the disabled colour and does nothing.
#include <glm/vec4.hpp>

#include <string>

#include "platform/component.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Button : public Component, public PressListener, public ReleaseListener, public TapListener {
 public:
  UiEvent<> onClick;
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
  glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  // A button the game can be played through without pressing (sound, a guide, a purchase):
  // the autoplay bot presses every other button it can touch, and leaves this one alone.
  bool optional = false;

  bool interactable() const { return _interactable; }
  void setInteractable(bool value);
  bool pressed() const { return _pressed; }
  // The sound every button makes on a click ("" for none).
  static void SetClickSound(std::string name);

  void OnPress(PointerEvent& eventData) override;
  void OnRelease(PointerEvent& eventData) override;
  void OnTap(PointerEvent& eventData) override;

 protected:
  void OnTurnOn() override { ApplyLook(); }
  void OnTurnOff() override;

 private:
  Graphic* target() const;
  void ApplyLook();

  bool _interactable = true;
  bool _pressed = false;
};

}  // namespace platform::ui
