#pragma once
// The humanoid rig both fighters share: bones named as the animator's human bones, in a
// rest pose standing straight with the arms hanging. Part meshes hang on these bones.
#include <glm/vec3.hpp>

#include <array>

#include "platform/animation/animator.h"
#include "platform/scene_object.h"

namespace content {

// Rest placement of the rig, in the model's space (metres; the model stands on y = 0 and
// faces +z). Limb bones point straight down at rest.
namespace HeroRig {
inline constexpr float kHipsHeight = 0.95f;
inline constexpr glm::vec3 kSpine{0.0f, 0.10f, 0.0f};      // from the hips
inline constexpr glm::vec3 kChest{0.0f, 0.20f, 0.0f};      // from the spine
inline constexpr glm::vec3 kNeck{0.0f, 0.22f, 0.0f};       // from the chest
inline constexpr glm::vec3 kHead{0.0f, 0.10f, 0.0f};       // from the neck
inline constexpr glm::vec3 kShoulder{0.19f, 0.17f, 0.0f};  // right upper arm from the chest; left mirrored
inline constexpr glm::vec3 kHip{0.10f, -0.05f, 0.0f};      // right upper leg from the hips; left mirrored
inline constexpr float kUpperArm = 0.28f;
inline constexpr float kLowerArm = 0.26f;
inline constexpr float kUpperLeg = 0.42f;
inline constexpr float kLowerLeg = 0.43f;
inline constexpr float kAnkleHeight = kHipsHeight + kHip.y - kUpperLeg - kLowerLeg;
}  // namespace HeroRig

struct RigBone {
  platform::HumanBone bone;
  platform::HumanBone parent;  // the hips' own entry names itself: they hang on the model
  glm::vec3 offset;            // rest position in the parent's space
};
inline constexpr int kRigBoneCount = platform::kHumanBoneCount;  // the rig has every human bone

// Every bone of the rig, parents before their children.
const std::array<RigBone, kRigBoneCount>& HeroRigBones();

// Where a bone sits in the model's space in the rest pose (no bone is turned at rest).
glm::vec3 RestBonePosition(platform::HumanBone bone);

// Adds the bones below `model` and an animator playing the fighters' shared controller.
platform::Animator* BuildHeroRig(platform::SceneObject& model);

}  // namespace content
