#pragma once
// Keeps its object on a bone of an animated rig while living elsewhere in the hierarchy, so
// a part can sit at its own path (switched on and off there) while each of its pieces moves
// with its bone. It copies the bone's placement, times a local offset, when it is enabled and
// after every frame's animation (AfterUpdate) while frames are drawn; only active followers
// cost anything.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"

namespace platform {

class BoneFollower : public Component {
 public:
  BoneFollower() = default;
  explicit BoneFollower(SceneObject* targetBone, const glm::vec3& offset = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
      : bone(targetBone), localOffset(offset), localRotation(rotation) {}

  // Configured: the bone, and the placement in the bone's space to keep.
  Ref<SceneObject> bone;
  glm::vec3 localOffset{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Where no frame is drawn, a follower only snaps on when switched on, unless the game
  // reads where its object is (a shield thrown from the arm): then it follows every frame.
  bool followUndrawn = false;

  // Moves onto the bone now. Bone and follower usually share a close ancestor (the model):
  // placements are composed only below it, a few quaternion products per frame.
  void Follow();

 protected:
  void OnTurnOn() override { Follow(); }
  void AfterUpdate() override;

 private:
  Ref<SceneObject> _ancestor;
};

}  // namespace platform
