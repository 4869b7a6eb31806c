#include "platform/ui/button.h"

namespace platform::ui {

void Button::setInteractable(bool value) {
  _interactable = value;
  if (!value) _pressed = false;
  ApplyLook();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!_interactable) return;
  _pressed = true;
  ApplyLook();
}

void Button::OnPointerUp(PointerEventData&) {
  _pressed = false;
  ApplyLook();
}

void Button::OnPointerClick(PointerEventData&) {
  if (!_interactable || !isRunning()) return;
  onClick.Invoke();
}

void Button::OnDisable() {
  _pressed = false;
  ApplyLook();
}

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return sceneObject()->GetComponent<Graphic>();
}

void Button::ApplyLook() {
  Graphic* graphic = target();
  if (!graphic) return;
  if (!_interactable)
    graphic->setStateColor(disabledColor);
  else
    graphic->setStateColor(_pressed ? pressedColor : normalColor);
}

}  // namespace platform::ui
