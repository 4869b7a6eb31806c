/*
 * Moves a fighter and lands its strikes through free functions that keep no state of their own, so
 * the caller passes the fighter or opponent, the damage and the optional mover or effects player
 * each time.
 */
#include "battle/fighters/fighter_moves.h"

#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "platform/animation/character_mover.h"
#include "platform/scene_object.h"

namespace Client::Characters {

namespace {
const glm::vec3 kHitPoint{0.0f, 1.3f, 0.3f};  // on the struck fighter, in its own space
}  // namespace

void MoveFighter(platform::SceneObject& fighter, platform::CharacterMover* mover, const glm::vec3& step) {
  if (mover)
    mover->Move(step);
  else
    fighter.setPosition(fighter.position() + step);
}

void ApplyRootMotion(platform::SceneObject& fighter, platform::CharacterMover* mover, const glm::vec3& deltaPosition,
                     const glm::quat& deltaRotation) {
  // The position delta is passed on unrotated, so it must already be in world space for a fighter
  // without a mover.
  MoveFighter(fighter, mover, deltaPosition);
  fighter.setRotation(fighter.rotation() * deltaRotation);
}

void StrikeOpponent(platform::SceneObject* opponent, int damage, FxService* fx) {
  // A null opponent and one without a handler end the same way, with neither damage nor effect.
  IDamageHandler* handler = opponent ? opponent->GetComponent<IDamageHandler>() : nullptr;
  if (!handler) return;
  handler->TakeDamage(damage);
  if (fx) fx->Play(Fx::kBlueHit, opponent->TransformPoint(kHitPoint));
}

}  // namespace Client::Characters
