#include "platform/animation/bone_follower.h"

namespace platform {

void BoneFollower::Follow() {
  SceneObject* target = bone.get();
  SceneObject* self = sceneObject();
  if (!target || !self) return;
  self->SetPositionAndRotation(target->TransformPoint(localOffset), target->rotation() * localRotation);
}

}  // namespace platform
