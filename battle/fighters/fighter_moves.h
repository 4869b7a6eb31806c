#pragma once
// What both fighters do the same way: move through their capsule mover, take their model's
// root motion, and land an ordinary strike on the opponent.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {
class CharacterMover;
class SceneObject;
}  // namespace platform

namespace Client {
class FxService;
}

namespace Client::Characters {

// Through the mover when the fighter has one, else by placing it directly.
void MoveFighter(platform::SceneObject& fighter, platform::CharacterMover* mover, const glm::vec3& step);
// The mover takes the position delta; the rotation turns by the delta, current rotation first.
void ApplyRootMotion(platform::SceneObject& fighter, platform::CharacterMover* mover, const glm::vec3& deltaPosition,
                     const glm::quat& deltaRotation);
// The opponent's damage handler takes `damage` and the blue hit plays on it; an opponent
// without a damage handler is not struck and shows no hit.
void StrikeOpponent(platform::SceneObject* opponent, int damage, FxService* fx);

}  // namespace Client::Characters
