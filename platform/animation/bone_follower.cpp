#include "platform/animation/bone_follower.h"

#include <array>
#include <cstdint>

#include "platform/animation/animator.h"
#include "platform/engine_calls.h"

namespace platform {

namespace {

struct Placement {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// Placements below an ancestor worked out since the last change of any placement: the
// pieces of a fighter share the bones of its rig, so each bone is composed once a frame, not
// once per piece below it. Moving a follower's own object keeps them, unless that object is
// a link of a kept chain (something follows a bone below a follower).
class PlacementMemo {
 public:
  // Forgets everything when a placement changed since the memo was last in step.
  void CatchUp() {
    uint64_t changes = SceneObject::placementChanges();
    if (changes == _inStepAt) return;
    _inStepAt = changes;
    ++_stamp;
    _count = 0;
  }
  // After `moved` was placed: still in step unless `moved` is one of the kept links.
  void Moved(const SceneObject* moved) {
    if (!Holds(moved)) _inStepAt = SceneObject::placementChanges();
  }
  const Placement* Find(const SceneObject* object, const SceneObject* ancestor) const {
    const Entry* kept = Probe(object, [&](const Entry& e) { return e.ancestor == ancestor; });
    return kept ? &kept->placement : nullptr;
  }
  void Keep(const SceneObject* object, const SceneObject* ancestor, const Placement& placement) {
    if (_count >= kSize / 2) return;  // a full table only slows look-ups; compose as before
    size_t i = Slot(object);
    while (_entries[i].stamp == _stamp) i = (i + 1) % kSize;
    _entries[i] = {object, ancestor, placement, _stamp};
    ++_count;
  }

 private:
  struct Entry {
    const SceneObject* object = nullptr;
    const SceneObject* ancestor = nullptr;
    Placement placement;
    uint64_t stamp = 0;
  };
  static constexpr size_t kSize = 512;
  static size_t Slot(const SceneObject* object) {
    return (reinterpret_cast<uintptr_t>(object) / alignof(SceneObject)) % kSize;
  }
  // The kept entry of `object` that `match` accepts; the probe ends at the first free slot.
  template <class Match>
  const Entry* Probe(const SceneObject* object, Match match) const {
    for (size_t i = Slot(object);; i = (i + 1) % kSize) {
      const Entry& e = _entries[i];
      if (e.stamp != _stamp) return nullptr;
      if (e.object == object && match(e)) return &e;
    }
  }
  bool Holds(const SceneObject* object) const {
    return Probe(object, [](const Entry&) { return true; }) != nullptr;
  }

  std::array<Entry, kSize> _entries{};
  uint64_t _stamp = 1;
  uint64_t _inStepAt = ~uint64_t{0};
  size_t _count = 0;
};

PlacementMemo& Memo() {
  static PlacementMemo memo;  // scene objects live on the game thread only
  return memo;
}

// Placement of `object` in the space of `ancestor` (the world when null), or false when
// `ancestor` is not above it.
bool PlacementBelow(const SceneObject* object, const SceneObject* ancestor, Placement* out) {
  if (object == ancestor) {
    *out = Placement{};
    return true;
  }
  if (!object) return false;
  PlacementMemo& memo = Memo();
  if (const Placement* kept = memo.Find(object, ancestor)) {
    *out = *kept;
    return true;
  }
  Placement above;
  if (!PlacementBelow(object->parent(), ancestor, &above)) return false;
  // Holders between a part and its model usually sit at the origin: nothing to compose.
  if (object->localPosition() == glm::vec3(0.0f) && object->localRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
      object->localScale() == glm::vec3(1.0f)) {
    *out = above;
  } else {
    out->position = above.position + above.rotation * (above.scale * object->localPosition());
    out->rotation = above.rotation * object->localRotation();
    out->scale = above.scale * object->localScale();
  }
  memo.Keep(object, ancestor, *out);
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
  if (!FramesDrawn())
    if (auto* rig = target->FindComponentUpward<Animator>()) rig->PoseBones();
  Memo().CatchUp();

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
  Memo().Moved(self);
}

void BoneFollower::AfterUpdate() {
  if (followUndrawn || FramesDrawn()) Follow();
}

}  // namespace platform
