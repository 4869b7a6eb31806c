/*
 * Turns an object's height above the ground into a shadow size and strength, and keeps the shadow
 * in the current render registry while it is on.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>

#include "platform/render/render_registry.h"

namespace platform {

namespace {
float Rise(const BlobShadow& s) {
  float height = s.sceneObject()->position().y - s.groundHeight;
  // With fadeHeight 3, a height of 1.5 gives 0.5: 80% of the radius, half the opacity.
  return s.fadeHeight > 0.0f ? std::clamp(height / s.fadeHeight, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

float BlobShadow::currentRadius() const { return radius * (1.0f - 0.4f * Rise(*this)); }
float BlobShadow::currentOpacity() const { return opacity * (1.0f - Rise(*this)); }

void BlobShadow::OnTurnOn() { RenderRegistry::Add(RenderRegistry::Current().shadows, this); }
void BlobShadow::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().shadows, this); }

}  // namespace platform
