/*
 * Grows an object from almost nothing to its own size each time it is turned on, after a delay,
 * and then rests.
 */
#include "content/pop_in.h"

#include <algorithm>

#include "platform/time.h"

namespace content {

namespace {

// Ease out with a swell past 1 before settling on it.
float EaseOutBack(float t, float overshoot) {
  // At t = 0, u is -1 and the result 0; at t = 1, u is 0 and the result exactly 1.
  float u = t - 1.0f;
  return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
}

}  // namespace

// Taken once, before OnTurnOn shrinks the object, so later turns still know the full size.
void PopIn::OnCreate() { _scale = sceneObject()->localScale(); }

void PopIn::OnTurnOn() {
  _time = 0.0f;
  _done = false;
  sceneObject()->setLocalScale(_scale * 0.001f);
}

void PopIn::Update() {
  if (_done) return;
  _time += platform::GameTime::delta();
  // Negative during the delay, so it is held at 0; the small minimum keeps a zero duration from
  // dividing by zero.
  float t = std::clamp((_time - delay) / std::max(duration, 1e-3f), 0.0f, 1.0f);
  sceneObject()->setLocalScale(_scale * std::max(EaseOutBack(t, overshoot), 0.001f));
  _done = t >= 1.0f;
}

}  // namespace content
