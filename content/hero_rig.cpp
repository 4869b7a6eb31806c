/*
 * Holds the rest pose as one table of bones, each with a parent and an offset, and makes a model's
 * bone objects and animator from it. RestBonePosition sums the same offsets, so a card's pieces,
 * placed without a rig, stand where a model's bones do at rest.
 */
#include "content/hero_rig.h"

#include <algorithm>

#include "content/fighter_animations.h"
#include "platform/engine_calls.h"

namespace content {

namespace {

using platform::HumanBone;
using platform::SceneObject;

// Flips left and right only: the right shoulder at x 0.19 gives a left one at -0.19, at the same
// height and depth.
constexpr glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
constexpr glm::vec3 Down(float length) { return {0.0f, -length, 0.0f}; }

}  // namespace

const std::array<RigBone, kRigBoneCount>& HeroRigBones() {
  using B = HumanBone;
  static constexpr std::array<RigBone, kRigBoneCount> bones{{
      {B::Hips, B::Hips, {0.0f, HeroRig::kHipsHeight, 0.0f}},
      {B::Spine, B::Hips, HeroRig::kSpine},
      {B::Chest, B::Spine, HeroRig::kChest},
      {B::Neck, B::Chest, HeroRig::kNeck},
      {B::Head, B::Neck, HeroRig::kHead},
      {B::LeftUpperArm, B::Chest, Mirror(HeroRig::kShoulder)},
      {B::LeftLowerArm, B::LeftUpperArm, Down(HeroRig::kUpperArm)},
      {B::LeftHand, B::LeftLowerArm, Down(HeroRig::kLowerArm)},
      {B::RightUpperArm, B::Chest, HeroRig::kShoulder},
      {B::RightLowerArm, B::RightUpperArm, Down(HeroRig::kUpperArm)},
      {B::RightHand, B::RightLowerArm, Down(HeroRig::kLowerArm)},
      {B::LeftUpperLeg, B::Hips, Mirror(HeroRig::kHip)},
      {B::LeftLowerLeg, B::LeftUpperLeg, Down(HeroRig::kUpperLeg)},
      {B::LeftFoot, B::LeftLowerLeg, Down(HeroRig::kLowerLeg)},
      {B::RightUpperLeg, B::Hips, HeroRig::kHip},
      {B::RightLowerLeg, B::RightUpperLeg, Down(HeroRig::kUpperLeg)},
      {B::RightFoot, B::RightLowerLeg, Down(HeroRig::kLowerLeg)},
  }};
  return bones;
}

glm::vec3 RestBonePosition(HumanBone bone) {
  const auto& bones = HeroRigBones();
  glm::vec3 position(0.0f);
  // Up the parents, summing offsets; the hips end it.
  for (;;) {
    // For the right hand the heights add up as -0.26 - 0.28 + 0.17 + 0.20 + 0.10 + 0.95 = 0.88,
    // with x at 0.19 from the shoulder.
    auto entry = std::find_if(bones.begin(), bones.end(), [bone](const RigBone& b) { return b.bone == bone; });
    // A bone without an entry ends the walk with the sum so far, which is zero if it was the bone
    // asked for.
    if (entry == bones.end()) return position;
    position += entry->offset;
    if (entry->parent == bone) return position;
    bone = entry->parent;
  }
}

platform::Animator* BuildHeroRig(SceneObject& model) {
  std::array<SceneObject*, kRigBoneCount> made{};
  for (size_t i = 0; i < made.size(); ++i) {
    const RigBone& entry = HeroRigBones()[i];
    SceneObject* parent = &model;
    // Only earlier entries are searched, which is why the table lists parents first; a child
    // placed before its parent would hang directly on the model. The hips name themselves, find no
    // match and so stay on the model.
    for (size_t p = 0; p < i; ++p)
      if (HeroRigBones()[p].bone == entry.parent) parent = made[p];
    made[i] = platform::CreateObject(platform::DefaultBoneName(entry.bone), parent);
    made[i]->setLocalPosition(entry.offset);
  }

  auto* animator = model.Attach<platform::Animator>();
  animator->setController(FighterAnimatorController());
  return animator;
}

}  // namespace content
