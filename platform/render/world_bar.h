#pragma once
// A bar at a point of the world, facing the camera, filled from the left by fillAmount
// (health bars). Drawn over the 3D scene, sized in world units.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/component.h"

namespace platform {

class WorldBar : public Component {
 public:
  glm::vec2 size{1.0f, 0.14f};  // world units at scale 1
  glm::vec4 fillColor{0.35f, 0.85f, 0.3f, 1.0f};
  glm::vec4 backColor{0.08f, 0.08f, 0.1f, 0.8f};
  float border = 0.02f;         // world units of back colour around the fill
  glm::vec3 offset{0.0f};       // from the object's position, world axes
  bool keepOnScreen = false;    // slid inward rather than cut off at the screen's edge
  float tallestOnScreen = 0.0f;  // most height drawn, as a fraction of the screen's; 0: no limit

  // 0..1, clamped.
  float fillAmount() const { return _fillAmount; }
  void setFillAmount(float value);

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  float _fillAmount = 1.0f;
};

}  // namespace platform
