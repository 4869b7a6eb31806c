#include "content/rise_and_fade.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"

namespace content {

namespace {
constexpr float kPopTime = 0.15f;    // seconds to grow to the pop
constexpr float kSettleTime = 0.3f;  // seconds from the pop back to full size
constexpr float kFadeFrom = 0.55f;   // fraction of the lifetime after which it fades
}  // namespace

// A reused label starts its motion again.
void RiseAndFade::OnTurnOn() { _age = 0.0f; }

void RiseAndFade::Update() {
  _age += platform::GameTime::delta();
  float t = std::clamp(_age / _lifetime, 0.0f, 1.0f);
  Client::Ui::WorldTweenLabel* number = _number.get();

  // Fast at first, slowing toward the top; the number places itself from it.
  if (number) number->rise = _rise * (1.0f - (1.0f - t) * (1.0f - t));

  float scale = 1.0f;
  if (_age < kPopTime)
    scale = 0.5f + (_popScale - 0.5f) * (_age / kPopTime);
  else if (_age < kPopTime + kSettleTime)
    scale = _popScale + (1.0f - _popScale) * ((_age - kPopTime) / kSettleTime);
  if (number) scale *= number->sizeScale();
  sceneObject()->setLocalScale(glm::vec3(scale));

  if (platform::WorldLabel* label = _label.get()) {
    float fade = t < kFadeFrom ? 1.0f : 1.0f - (t - kFadeFrom) / (1.0f - kFadeFrom);
    label->color.a = fade;
    label->outlineColor.a = 0.85f * fade;
  }
}

}  // namespace content
