#pragma once
// Keeps its object on a bone of an animated rig while living elsewhere in the hierarchy, so
// a part can sit at its own path (switched on and off there) and still move with the bone.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"

namespace platform {

class BoneFollower : public Component {
 public:
  // Configured: the bone, and the placement in the bone's space to keep.
  Ref<SceneObject> bone;
  glm::vec3 localOffset{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};

  // Moves onto the bone now (also done on enabling and after every frame's animation).
  void Follow();

 protected:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }
};

}  // namespace platform
