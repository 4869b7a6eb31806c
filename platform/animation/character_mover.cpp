/*
 * Moves a capsule over the floor by a requested step and keeps it out of the other running movers.
 * Movers enter a shared list when turned on and leave it when turned off. Move clamps the height
 * first, since the height decides which movers can be touched, then sweeps the flat part of the
 * step against those, pushes the end point out of what it still overlaps, and writes the position
 * once. Only the capsule being moved gives way, so the order in which movers are moved affects
 * where they end.
 */
#include "platform/animation/character_mover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine_calls.h"

namespace platform {

namespace {

constexpr float kSkin = 1e-4f;  // keeps touching capsules from counting as overlapping

struct MoverList {
  std::vector<CharacterMover*> movers;
};

MoverList& Movers() { return Local<MoverList>(); }

glm::vec2 Flat(const glm::vec3& v) { return glm::vec2(v.x, v.z); }

}  // namespace

void CharacterMover::OnTurnOn() {
  auto& list = Movers().movers;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CharacterMover::OnTurnOff() { std::erase(Movers().movers, this); }

void CharacterMover::KeepRoom(std::span<Component* const> components) {
  size_t count = 0;
  for (Component* c : components) count += FastCast<CharacterMover>(c) != nullptr;
  Movers().movers.reserve(count);
}

// `bottom` is the height the step will end at, not the current one. Both comparisons are strict: a
// capsule at 1.8 above one of height 1.8 standing at 0 does not overlap it.
bool CharacterMover::OverlapsVertically(const CharacterMover& other, float bottom) const {
  float otherBottom = other.sceneObject()->position().y;
  return bottom < otherBottom + other.height && otherBottom < bottom + height;
}

// The part of `move` that is left when the capsule stops at `other` and slides along it.
glm::vec2 CharacterMover::SweepAgainst(const CharacterMover& other, glm::vec2 start, glm::vec2 move, bool& hit) const {
  glm::vec2 center = Flat(other.sceneObject()->position());
  // Adding both radii reduces the sweep to a point moving against a circle, which gives a
  // quadratic in t, the fraction of the move.
  float reach = radius + other.radius;
  glm::vec2 offset = start - center;
  float a = glm::dot(move, move);
  float c = glm::dot(offset, offset) - reach * reach;
  if (a < 1e-12f || c < 0.0f) return move;  // not moving, or already overlapping (pushed out later)
  float b = 2.0f * glm::dot(offset, move);
  float discriminant = b * b - 4.0f * a * c;
  if (discriminant < 0.0f || b >= 0.0f) return move;  // misses, or moves away
  // The smaller root is where the path enters the circle. Starting 2 away with reach 0.7 and
  // moving 2 straight at it: a = 4, b = -8, c = 3.51, so t = 0.65 and the contact lies 0.7 from
  // the centre.
  float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
  if (t > 1.0f) return move;
  t = std::max(0.0f, t);
  hit = true;
  glm::vec2 contact = start + move * t;
  glm::vec2 normal = glm::normalize(contact - center);
  glm::vec2 rest = move * (1.0f - t);
  // Dropping the part along the normal leaves the tangent; a head-on move leaves nothing.
  glm::vec2 slide = rest - normal * glm::dot(rest, normal);
  return contact + slide - start;
}

int CharacterMover::Move(const glm::vec3& delta) {
  SceneObject* self = sceneObject();
  if (!self) return CollisionNone;
  glm::vec3 start = self->position();
  glm::vec3 target = start + delta;
  int flags = CollisionNone;
  if (target.y <= 0.0f) {
    target.y = 0.0f;
    flags |= CollisionBelow;
  }

  // A mover that is not running still moves and lands, but ignores the others.
  if (isRunning()) {
    bool hit = false;
    glm::vec2 move = Flat(target) - Flat(start);
    const std::vector<CharacterMover*>& movers = Movers().movers;
    for (CharacterMover* other : movers) {
      if (other == this || other->sceneObject() == self || !other->isRunning()) continue;
      if (!OverlapsVertically(*other, target.y)) continue;
      // Each sweep receives the move already shortened or bent by earlier ones, always from the
      // same start.
      move = SweepAgainst(*other, Flat(start), move, hit);
    }
    glm::vec2 end = Flat(start) + move;
    // Push out of anything still overlapping (a slide into a second mover, or a start inside one).
    for (CharacterMover* other : movers) {
      if (other == this || other->sceneObject() == self || !other->isRunning()) continue;
      if (!OverlapsVertically(*other, target.y)) continue;
      glm::vec2 center = Flat(other->sceneObject()->position());
      float reach = radius + other->radius;
      glm::vec2 away = end - center;
      float distance = glm::length(away);
      if (distance >= reach - kSkin) continue;
      hit = true;
      // With the centres together there is no direction to push along, so a fixed one stands in
      // unless the start point, tried next, gives a better one.
      glm::vec2 normal = distance > 1e-6f ? away / distance : glm::vec2(0.0f, -1.0f);
      if (distance <= 1e-6f && glm::length(Flat(start) - center) > 1e-6f) normal = glm::normalize(Flat(start) - center);
      end = center + normal * reach;
    }
    target.x = end.x;
    target.z = end.y;
    if (hit) flags |= CollisionSides;
  }

  self->setPosition(target);
  _grounded = (flags & CollisionBelow) != 0;
  return flags;
}

}  // namespace platform
