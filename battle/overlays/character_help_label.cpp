/*
 * Shows the hint when the battle starts and counts time and taps until both are enough, then hides
 * it on the following Update. Turning on clears the progress, so the hint has to be earned away
 * again.
 */
#include "battle/overlays/character_help_label.h"

#include "battle/fighters/fighter_interfaces.h"
#include "framework/shared_object.h"
#include "platform/input.h"
#include "platform/time.h"

namespace Client::Characters {

namespace {
constexpr int kTapsToComplete = 2;
constexpr float kShownAtLeast = 2.0f;  // seconds
}  // namespace

void CharacterHelpLabel::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  _characterStateProvider = injector.GetInternalLink<ICharacterStateProvider>();
  _labelObject.reset(injector.GetExternalLink<platform::SceneObject>(kLabelLink));
}

void CharacterHelpLabel::OnTurnOn() {
  _mouseDownCount = 0;
  _time = 0.0f;
  _completed = false;
}

void CharacterHelpLabel::Update() {
  platform::SceneObject* label = _labelObject.get();
  if (!label || !_characterStateProvider) return;
  if (_completed) {
    if (label->isOn()) label->SetOn(false);
    return;
  }
  if (!_characterStateProvider->isBattle()) return;
  _time += platform::GameTime::delta();
  if (!label->isOn()) {
    // The time starts with the label, and the early return leaves a tap in this same frame
    // uncounted.
    _time = 0.0f;
    label->SetOn(true);
    return;
  }
  if (platform::Input::PointerPressed()) ++_mouseDownCount;
  // Two taps within 0.5 s still leave the hint up until 2 s have passed.
  if (_mouseDownCount >= kTapsToComplete && _time >= kShownAtLeast) _completed = true;
}

}  // namespace Client::Characters
