#pragma once
// The two fighters as the level scenes hold them: a root with the injector and its shared
// values, health, capsule mover and fighter component; a rigged model child wearing the
// parts; a health bar and a nickname over the head.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/fighter_names.h"
#include "battle/fighters/player_character.h"
#include "platform/scene.h"

namespace content {

// Shared-variable values of the hero's root.
namespace HeroValues {
inline constexpr int kEnergyMax = 10;
inline constexpr int kEnergyStep = 1;
inline constexpr const char* kLobbyIdle = Client::Anim::kShuffling;
}  // namespace HeroValues

struct HeroObjects {
  platform::SceneObject* root = nullptr;
  Client::Characters::PlayerCharacter* character = nullptr;
  Client::Characters::CharacterView* view = nullptr;
  platform::SceneObject* tapHint = nullptr;  // the tap-to-hit hint, hidden until the battle
  platform::SceneObject* rootMotionBlocker = nullptr;  // on only during some super attacks
};

struct EnemyObjects {
  platform::SceneObject* root = nullptr;
  Client::Characters::EnemyCharacter* character = nullptr;
  Client::Characters::CharacterView* view = nullptr;
};

// Both need the scene's main camera and effects only once they run. Set each other's target
// with Face().
HeroObjects BuildHero(const glm::vec3& position, const glm::quat& rotation);
EnemyObjects BuildEnemy(const glm::vec3& position, const glm::quat& rotation);
void Face(const HeroObjects& hero, const EnemyObjects& enemy);

}  // namespace content
