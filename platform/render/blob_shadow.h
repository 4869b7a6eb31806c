#pragma once
// A soft dark disc on the ground under its object (a character): cheap contact shadow in
// place of real shadows. It fades and shrinks as the object rises above the ground.
#include "platform/component.h"

namespace platform {

class BlobShadow : public Component {
 public:
  float radius = 0.45f;        // world units at ground contact
  float opacity = 0.55f;
  float groundHeight = 0.0f;   // world y of the ground
  float fadeHeight = 3.0f;     // height above the ground at which the shadow is gone

  // Radius and opacity for the object's current height.
  float currentRadius() const;
  float currentOpacity() const;

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
};

}  // namespace platform
