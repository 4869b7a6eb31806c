#pragma once
// Rigid skinning through paths: keeps its object on a bone of a rig that lives elsewhere in
// the hierarchy. A part can then sit at a path of its own (switched on and off as one object)
// while each of its pieces follows its bone. It copies the bone's placement, times a local
// offset, once per frame after animation (LateUpdate) and when it is enabled; only active
// followers cost anything.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"

namespace platform {

class BoneFollower : public Component {
 public:
  BoneFollower() = default;
  explicit BoneFollower(SceneObject* targetBone, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
      : target(targetBone), offsetPosition(position), offsetRotation(rotation) {}

  Ref<SceneObject> target;
  // The placement of this object in the bone's space.
  glm::vec3 offsetPosition{0.0f};
  glm::quat offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};

  // Moves the object onto the bone now. Bone and follower usually share a close ancestor
  // (the model); placements are composed only below it, so it costs a few quaternion products.
  void Follow();

 protected:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  Ref<SceneObject> _ancestor;
};

}  // namespace platform
