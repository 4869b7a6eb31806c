/*
 * Shows a sum of the worn parts and plays two short animations when it changes. Refresh reads the
 * sum and starts them, and AfterUpdate moves both along, each on its own clock. A clock standing
 * at its full length means that animation is idle. _listening tells Refresh whether to animate or
 * just to set the number.
 */
#include "ui/counters/ui_player_parameter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/shared_object.h"
#include "model/player_model.h"
#include "platform/time.h"
#include "platform/ui/rect_layout.h"

namespace Client::Controllers {

void UiPlayerParameter::OnCreate() { _playerModel = SharedObject::Nearest(*this).GetExternalLink<Players::PlayerModel>(); }

void UiPlayerParameter::OnTurnOn() {
  if (!_playerModel) return;
  // Coming into view it shows the value as it is, without a count.
  _listening = false;
  Refresh();
  WhileOn(_playerModel->dressedParts().onUpdate.Listen(this, &UiPlayerParameter::Refresh));
  _listening = true;
}

// A Refresh called while hidden then sets the number at once and starts no count.
void UiPlayerParameter::OnTurnOff() {
  _listening = false;
  if (platform::ui::Text* change = _change.get()) change->sceneObject()->SetOn(false);
}

void UiPlayerParameter::Refresh() {
  if (!_playerModel || !_label) return;
  int value = _playerModel->dressedParts().GetParameter(_parameter);
  _label->text = std::to_string(value);
  if (!_listening) {
    // With all three numbers equal and the clock at its end, AfterUpdate has nothing left to
    // count.
    _shown = _from = _to = value;
    _countTime = kCountSeconds;
    return;
  }
  // An outfit update can leave this sum as it was. The test is against _to, not _shown, so a
  // running count is not restarted.
  if (value == _to) return;
  ShowChange(value - _to);
  // A change during a count goes on from the number on the label: on the way from 100 to 190,
  // caught at 150, a new value of 210 shows "+20" and counts from 150 to 210.
  _from = _shown;
  _to = value;
  _countTime = 0.0f;
}

void UiPlayerParameter::ShowChange(int difference) {
  platform::ui::Text* change = _change.get();
  if (!change) return;
  change->text = (difference > 0 ? "+" : "-") + std::to_string(std::abs(difference));
  change->color = difference > 0 ? glm::vec4(0.45f, 1.0f, 0.45f, 1.0f) : glm::vec4(1.0f, 0.42f, 0.36f, 1.0f);
  auto* rect = change->sceneObject()->Get<platform::ui::RectLayout>();
  if (_changeTime >= kChangeSeconds && rect) _changeStart = rect->anchorOffset;
  if (rect) rect->anchorOffset = _changeStart;
  _changeTime = 0.0f;
  change->sceneObject()->SetOn(true);
}

// After the frame's updates, so the label never shows the new value before its count.
void UiPlayerParameter::AfterUpdate() {
  float dt = platform::GameTime::delta();
  if (_countTime < kCountSeconds && _label) {
    _countTime = std::min(kCountSeconds, _countTime + dt);
    float t = _countTime / kCountSeconds;
    // Quick at first and slow at the end: from 100 to 180, half the time gives 1 - 0.25 = 0.75, so
    // the label reads 160.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    _shown = _from + static_cast<int>(std::lround(static_cast<float>(_to - _from) * eased));
    _label->text = std::to_string(_shown);
  }
  platform::ui::Text* change = _change.get();
  if (!change || _changeTime >= kChangeSeconds) return;
  _changeTime = std::min(kChangeSeconds, _changeTime + dt);
  float t = _changeTime / kChangeSeconds;
  if (auto* rect = change->sceneObject()->Get<platform::ui::RectLayout>())
    rect->anchorOffset = _changeStart + glm::vec2(0.0f, kChangeRise * (1.0f - (1.0f - t) * (1.0f - t)));
  // Opaque for the first 0.84 of the 1.4 seconds, then fading evenly: at t = 0.8 the alpha is 0.5.
  change->color.a = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
  if (_changeTime >= kChangeSeconds) change->sceneObject()->SetOn(false);
}

}  // namespace Client::Controllers
