/*
 * Gives a bare rig a visible body by hanging one simple mesh on each of its main bones.
 * AddPlaceholderBody takes the bones from the model's animator and the meshes from a set shared
 * through the engine, and Piece joins the two. As the pieces are children of the bones, they
 * follow the animation with no further work.
 */
#include "content/placeholder_body.h"

#include "content/hero_rig.h"
#include "platform/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {

using platform::HumanBone;
using platform::MeshPtr;
namespace Meshes = platform::Meshes;

// The limb capsules are longer than their bones, by 0.06 for the upper ones and 0.04 for the
// lower, so neighbours overlap and no gap opens at a bent joint.
struct PlaceholderMeshes {
  MeshPtr pelvis = Meshes::BevelledBox({0.30f, 0.16f, 0.20f}, 0.05f);
  MeshPtr belly = Meshes::BevelledBox({0.28f, 0.18f, 0.18f}, 0.05f);
  MeshPtr chest = Meshes::BevelledBox({0.40f, 0.28f, 0.22f}, 0.07f);
  MeshPtr neck = Meshes::Cylinder(0.05f, 0.10f);
  MeshPtr head = Meshes::BevelledBox({0.22f, 0.26f, 0.24f}, 0.08f);
  MeshPtr upperArm = Meshes::Capsule(0.055f, HeroRig::kUpperArm + 0.06f);
  MeshPtr lowerArm = Meshes::Capsule(0.048f, HeroRig::kLowerArm + 0.04f);
  MeshPtr hand = Meshes::BevelledBox({0.10f, 0.11f, 0.10f}, 0.03f);
  MeshPtr upperLeg = Meshes::Capsule(0.075f, HeroRig::kUpperLeg + 0.06f);
  MeshPtr lowerLeg = Meshes::Capsule(0.06f, HeroRig::kLowerLeg + 0.04f);
  MeshPtr foot = Meshes::BevelledBox({0.11f, 0.08f, 0.24f}, 0.03f);
};

void Piece(const platform::Animator& rig, HumanBone bone, const MeshPtr& mesh, const glm::vec3& offset,
           const glm::vec4& colour) {
  platform::SceneObject* parent = rig.GetBone(bone);
  // A rig without this bone just goes without the piece.
  if (!parent) return;
  platform::SceneObject* piece = platform::CreateObject("Placeholder", parent);
  piece->setLocalPosition(offset);
  auto* renderer = piece->AddComponent<platform::MeshRenderer>();
  // The mesh is shared between bodies, so the colour goes on the renderer and not into the mesh.
  renderer->mesh = mesh;
  renderer->tint = colour;
}

}  // namespace

void AddPlaceholderBody(platform::SceneObject& model, const glm::vec4& colour) {
  const platform::Animator* rigAnimator = model.GetComponent<platform::Animator>();
  // Without an animator there are no bones to find, and the model is left as it was.
  if (!rigAnimator) return;
  const platform::Animator& rig = *rigAnimator;
  const PlaceholderMeshes& m = platform::Engine::Current().Local<PlaceholderMeshes>();
  glm::vec4 skin(0.93f, 0.76f, 0.62f, 1.0f);
  // The last factor is 1, so the shade gets darker while its alpha stays: (1, 0.5, 0, 1) becomes
  // (0.55, 0.275, 0, 1).
  glm::vec4 dark = colour * glm::vec4(0.55f, 0.55f, 0.55f, 1.0f);
  Piece(rig, HumanBone::Hips, m.pelvis, {0, 0.0f, 0}, dark);
  // Torso pieces rise from their bones: the belly is 0.18 high, so an offset of half that stands
  // it on the spine bone.
  Piece(rig, HumanBone::Spine, m.belly, {0, 0.09f, 0}, colour);
  Piece(rig, HumanBone::Chest, m.chest, {0, 0.12f, 0}, colour);
  Piece(rig, HumanBone::Neck, m.neck, {0, 0.04f, 0}, skin);
  Piece(rig, HumanBone::Head, m.head, {0, 0.12f, 0.01f}, skin);
  for (bool left : {true, false}) {
    HumanBone upperArm = left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
    HumanBone lowerArm = left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
    HumanBone hand = left ? HumanBone::LeftHand : HumanBone::RightHand;
    HumanBone upperLeg = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
    HumanBone lowerLeg = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
    HumanBone foot = left ? HumanBone::LeftFoot : HumanBone::RightFoot;
    // Limbs hang along negative y, so half the bone's length down puts the capsule midway between
    // its two joints.
    Piece(rig, upperArm, m.upperArm, {0, -HeroRig::kUpperArm * 0.5f, 0}, colour);
    Piece(rig, lowerArm, m.lowerArm, {0, -HeroRig::kLowerArm * 0.5f, 0}, skin);
    Piece(rig, hand, m.hand, {0, -0.05f, 0}, dark);
    Piece(rig, upperLeg, m.upperLeg, {0, -HeroRig::kUpperLeg * 0.5f, 0}, dark);
    Piece(rig, lowerLeg, m.lowerLeg, {0, -HeroRig::kLowerLeg * 0.5f, 0}, dark);
    // Moved forward so that the toes reach further than the heel: 0.24 long, the foot runs from
    // -0.06 to 0.18 along z.
    Piece(rig, foot, m.foot, {0, -0.01f, 0.06f}, colour * glm::vec4(0.3f, 0.3f, 0.3f, 1.0f));
  }
}

}  // namespace content
