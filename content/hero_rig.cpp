#include "content/hero_rig.h"

#include "content/fighter_animations.h"
#include "platform/engine.h"

namespace content {

namespace {

using platform::HumanBone;
using platform::SceneObject;

SceneObject* Bone(HumanBone bone, SceneObject* parent, const glm::vec3& position) {
  SceneObject* object = platform::CreateObject(platform::DefaultBoneName(bone), parent);
  object->setLocalPosition(position);
  return object;
}

glm::vec3 Mirror(glm::vec3 v) {
  v.x = -v.x;
  return v;
}

void Arm(SceneObject* chest, HumanBone upper, HumanBone lower, HumanBone hand, const glm::vec3& shoulder) {
  SceneObject* upperArm = Bone(upper, chest, shoulder);
  SceneObject* lowerArm = Bone(lower, upperArm, glm::vec3(0.0f, -HeroRig::kUpperArm, 0.0f));
  Bone(hand, lowerArm, glm::vec3(0.0f, -HeroRig::kLowerArm, 0.0f));
}

void Leg(SceneObject* hips, HumanBone upper, HumanBone lower, HumanBone foot, const glm::vec3& hip) {
  SceneObject* upperLeg = Bone(upper, hips, hip);
  SceneObject* lowerLeg = Bone(lower, upperLeg, glm::vec3(0.0f, -HeroRig::kUpperLeg, 0.0f));
  Bone(foot, lowerLeg, glm::vec3(0.0f, -HeroRig::kLowerLeg, 0.0f));
}

}  // namespace

platform::Animator* BuildHeroRig(SceneObject& model) {
  SceneObject* hips = Bone(HumanBone::Hips, &model, glm::vec3(0.0f, HeroRig::kHipsHeight, 0.0f));
  SceneObject* spine = Bone(HumanBone::Spine, hips, HeroRig::kSpine);
  SceneObject* chest = Bone(HumanBone::Chest, spine, HeroRig::kChest);
  SceneObject* neck = Bone(HumanBone::Neck, chest, HeroRig::kNeck);
  Bone(HumanBone::Head, neck, HeroRig::kHead);
  Arm(chest, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, Mirror(HeroRig::kShoulder));
  Arm(chest, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, HeroRig::kShoulder);
  Leg(hips, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, Mirror(HeroRig::kHip));
  Leg(hips, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, HeroRig::kHip);

  auto* animator = model.AddComponent<platform::Animator>();
  animator->setController(FighterAnimatorController());
  return animator;
}

}  // namespace content
