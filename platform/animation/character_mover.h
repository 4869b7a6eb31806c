#pragma once
// An upright capsule that moves its object over the ground plane (y = 0): it never sinks
// below the floor and never passes through another enabled mover; against one it slides.
#include <glm/glm.hpp>

#include <span>

#include "platform/component.h"

namespace platform {

enum CollisionFlags { CollisionNone = 0, CollisionSides = 1, CollisionBelow = 2 };

class CharacterMover : public Component {
 public:
  // Configured. The capsule stands on the object's position.
  float radius = 0.35f;
  float height = 1.8f;

  // Moves the object by `delta` (world space); returns what it touched (CollisionFlags bits).
  int Move(const glm::vec3& delta);
  bool isGrounded() const { return _grounded; }

  // The list of enabled movers keeps room for every mover among `components`, shown or not:
  // one switched on in play then takes no heap.
  static void KeepRoom(std::span<Component* const> components);

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  glm::vec2 SweepAgainst(const CharacterMover& other, glm::vec2 start, glm::vec2 move, bool& hit) const;
  bool OverlapsVertically(const CharacterMover& other, float bottom) const;

  bool _grounded = false;
};

}  // namespace platform
