/*
 * Keeps the fill within 0..1 and lists the bar in the current render registry while it is turned
 * on.
 */
#include "platform/render/world_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_registry.h"

namespace platform {

// std::clamp would let NaN through, so it becomes 0 first.
void WorldBar::setFillAmount(float value) { _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void WorldBar::OnTurnOn() { RenderRegistry::Add(RenderRegistry::Current().bars, this); }
void WorldBar::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().bars, this); }

}  // namespace platform
