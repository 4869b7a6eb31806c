#pragma once
// The scene's one effects player. Its children are the effects, each named by its effect
// name; playing one moves it to the point and restarts it.
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace Client {

class FxService : public platform::Component {
 public:
  // The sound an effect makes when it plays, if any.
  struct Sound {
    std::string fx;
    std::string sound;
    float volume = 1.0f;
  };
  std::vector<Sound> sounds;

  // Plays the effect `name` at the world point; an unknown name only logs a warning.
  void Play(std::string_view name, const glm::vec3& position);
};

}  // namespace Client
