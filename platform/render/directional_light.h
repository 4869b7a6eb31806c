#pragma once
// The scene's one sun: light travelling along its object's forward axis, plus the ambient
// light from the sky above and the ground below. Without one, a soft default light is used.
#include <glm/vec3.hpp>

#include "platform/component.h"

namespace platform {

struct LightSettings {
  glm::vec3 direction{0.35f, -0.8f, 0.45f};  // the way the light travels, normalised
  glm::vec3 color{1.0f, 0.96f, 0.9f};
  float intensity = 1.0f;
  glm::vec3 ambientSky{0.46f, 0.5f, 0.6f};
  glm::vec3 ambientGround{0.24f, 0.22f, 0.2f};
};

class DirectionalLight : public Component {
 public:
  glm::vec3 color{1.0f, 0.96f, 0.9f};
  float intensity = 1.0f;
  glm::vec3 ambientSky{0.46f, 0.5f, 0.6f};
  glm::vec3 ambientGround{0.24f, 0.22f, 0.2f};

  // The first enabled light's settings, or the defaults.
  static LightSettings Current();

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
};

}  // namespace platform
