/*
 * Turns pointer events into a look and a click: press, release and turning off update one flag,
 * then ApplyLook recolours the target graphic.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/engine_calls.h"

namespace platform::ui {

namespace {
struct ClickSound {
  std::string name;
};
}  // namespace

void Button::SetClickSound(std::string name) { Local<ClickSound>().name = std::move(name); }

void Button::setInteractable(bool value) {
  _interactable = value;
  // Otherwise a button disabled while held would look pressed again once enabled.
  if (!value) _pressed = false;
  ApplyLook();
}

void Button::OnPress(PointerEvent&) {
  if (!_interactable) return;
  _pressed = true;
  ApplyLook();
}

void Button::OnRelease(PointerEvent&) {
  _pressed = false;
  ApplyLook();
}

void Button::OnTap(PointerEvent&) {
  // Checked again here, since the button may have been disabled between press and tap.
  if (!_interactable || !isRunning()) return;
  const std::string& sound = Local<ClickSound>().name;
  if (!sound.empty()) Audio::Get().Play(sound);
  onClick.Invoke();
}

void Button::OnTurnOff() {
  // A button turned off while held may hear no release, so it lets go here.
  _pressed = false;
  ApplyLook();
}

Graphic* Button::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return sceneObject()->Get<Graphic>();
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
