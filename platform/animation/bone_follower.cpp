#include "platform/animation/bone_follower.h"

namespace platform {

namespace {

struct Placement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// Placement of `object` in the space of `ancestor` (the world when null), or false when
// `ancestor` is not above it.
bool PlacementBelow(const SceneObject* object, const SceneObject* ancestor, Placement* out) {
  Placement p;
  for (const SceneObject* o = object; o != ancestor; o = o->parent()) {
    if (!o) return false;
    // Holders between a part and its model usually sit at the origin: nothing to compose.
    if (o->localPosition() == glm::vec3(0.0f) && o->localRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
        o->localScale() == glm::vec3(1.0f))
      continue;
    p.position = o->localPosition() + o->localRotation() * (o->localScale() * p.position);
    p.rotation = o->localRotation() * p.rotation;
    p.scale = o->localScale() * p.scale;
  }
  *out = p;
  return true;
}

const SceneObject* CommonAncestor(const SceneObject* a, const SceneObject* b) {
  for (const SceneObject* o = a; o; o = o->parent())
    if (b == o || b->IsChildOf(o)) return o;
  return nullptr;
}

}  // namespace

void BoneFollower::Follow() {
  SceneObject* target = bone.get();
  SceneObject* self = sceneObject();
  if (!target || !self) return;
  SceneObject* parent = self->parent();

  Placement boneInAncestor, parentInAncestor;
  const SceneObject* ancestor = _ancestor.get();
  if (!ancestor || !PlacementBelow(target, ancestor, &boneInAncestor) ||
      !PlacementBelow(parent, ancestor, &parentInAncestor)) {
    // First use, or the hierarchy changed: find the closest shared ancestor again.
    ancestor = parent ? CommonAncestor(parent, target) : nullptr;
    _ancestor.reset(const_cast<SceneObject*>(ancestor));
    PlacementBelow(target, ancestor, &boneInAncestor);
    PlacementBelow(parent, ancestor, &parentInAncestor);
  }

  glm::vec3 position = boneInAncestor.position + boneInAncestor.rotation * (boneInAncestor.scale * localOffset);
  glm::quat rotation = boneInAncestor.rotation * localRotation;
  glm::quat toParent = glm::inverse(parentInAncestor.rotation);
  self->setLocalPosition((toParent * (position - parentInAncestor.position)) / parentInAncestor.scale);
  self->setLocalRotation(glm::normalize(toParent * rotation));
}

}  // namespace platform
