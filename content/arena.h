#pragma once
// Where the fights stand, all made by code: a sky that fades from the horizon up with distant
// hills and clouds, the grass, and the battle room shown while a fight runs (a mat painted by
// the art kit, ropes and corner posts round it). While a super attack plays the arena dims a
// little, so the fighters stand out.
#include <memory>
#include <vector>

#include "battle/fighters/player_character.h"
#include "platform/component.h"
#include "platform/render/material.h"

namespace content {

// The arena's colours: one look per level scene, in turn.
inline constexpr int kArenaLooks = 5;

struct Arena {
  platform::SceneObject* room = nullptr;  // starts hidden
  glm::vec4 sky{1.0f};  // the sky overhead: the scene's clear colour, which costs no drawing
  std::vector<platform::MaterialPtr> materials;  // every material of the arena, for dimming
};

// Builds the arena into the scene being built, in look `look` (wrapped to kArenaLooks); the
// scene's clear colour should be its sky.
Arena BuildArena(int look);

// Dims the arena's materials and its scene's sky while the hero's super attack runs.
class ArenaDimmer : public platform::Component {
 public:
  platform::Ref<Client::Characters::PlayerCharacter> _hero;
  std::vector<platform::MaterialPtr> _materials;

  float dimming() const { return _dim; }  // 0 bright, 1 as dim as it gets

 protected:
  void Update() override;

 private:
  std::vector<glm::vec4> _colours;  // as built
  glm::vec4 _sky{1.0f};
  float _dim = 0.0f;
};

}  // namespace content
