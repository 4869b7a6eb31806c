#pragma once
// Sets off the hit effects of the heroes scene one after another at points among the heroes.
#include <glm/vec3.hpp>

#include <vector>

#include "platform/component.h"
#include "platform/render/particle_system.h"

namespace content {

class HeroesDirector : public platform::Component {
 public:
  struct Shot {
    platform::Ref<platform::ParticleSystem> effect;
    glm::vec3 position{0.0f};
  };
  std::vector<Shot> shots;  // played in turn
  float interval = 0.35f;

 protected:
  void Update() override;

 private:
  float _wait = 0.0f;
  size_t _next = 0;
};

}  // namespace content
