/*
 * Builds simple meshes for the catalogue's character parts and four particle bursts for hits. For
 * each part config, Path finds or makes the object the part lives at, and BuildPart puts primitive
 * pieces under it, each with an OnBone that copies a bone's position and rotation. Pieces
 * therefore switch on and off with their part while moving with the skeleton. The model must
 * already have its Animator, since the bones are looked up through it.
 */
#include "content/stand_in_parts.h"

#include <array>

#include "battle/fx_names.h"
#include "content/game_assets.h"
#include "content/hero_rig.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace content {

namespace {

using platform::HumanBone;
using platform::SceneObject;
using PartType = Client::CharacterPartConfig::PartType;

// Keeps a piece on its bone (the piece lives at the part's path, not below the bone).
class OnBone : public platform::Component {
 public:
  platform::Ref<SceneObject> bone;
  glm::vec3 offset{0.0f};

 protected:
  // Places the piece as soon as it is switched on, so it need not wait for the next LateUpdate to
  // leave its old spot.
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow() {
    SceneObject* b = bone.get();
    if (!b) return;
    // The offset is in the bone's own frame, so it swings round as the bone turns.
    sceneObject()->SetPositionAndRotation(b->TransformPoint(offset), b->rotation());
  }
};

constexpr std::array<glm::vec4, 9> kSetColours = {
    glm::vec4(0.22f, 0.22f, 0.26f, 1), glm::vec4(0.20f, 0.35f, 0.80f, 1), glm::vec4(0.90f, 0.15f, 0.12f, 1),
    glm::vec4(0.30f, 0.70f, 0.25f, 1), glm::vec4(0.80f, 0.25f, 0.15f, 1), glm::vec4(0.85f, 0.10f, 0.20f, 1),
    glm::vec4(0.15f, 0.30f, 0.85f, 1), glm::vec4(0.50f, 0.30f, 0.65f, 1), glm::vec4(0.65f, 0.65f, 0.70f, 1)};

// Walks a slash-separated path below the model, reusing children that exist and making those that
// don't, so parts with a common prefix share its parents. For "A/B" it ends on B; an empty path
// gives the model itself.
SceneObject* Path(SceneObject& model, const std::string& path) {
  SceneObject* current = &model;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    SceneObject* next = current->FindChild(name);
    current = next ? next : platform::CreateObject(name, current);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

void Piece(SceneObject& part, const platform::Animator& animator, HumanBone bone, platform::MeshPtr mesh,
           const glm::vec3& offset) {
  SceneObject* piece = platform::CreateObject(platform::DefaultBoneName(bone), &part);
  piece->AddComponent<platform::MeshRenderer>(std::move(mesh), nullptr);
  auto* follow = piece->AddComponent<OnBone>();
  follow->bone.reset(animator.GetBone(bone));
  follow->offset = offset;
}

// Each capsule is centred halfway down its segment, as limbs hang along -y at rest, and is longer
// by the radius so neighbours overlap at the joint: a 0.3 segment with radius 0.06 gives 0.36,
// centred 0.15 below.
void Limb(SceneObject& part, const platform::Animator& animator, HumanBone upper, HumanBone lower, float upperLength,
          float lowerLength, float radius, const glm::vec4& colour) {
  Piece(part, animator, upper, platform::Meshes::Capsule(radius, upperLength + radius, colour), {0, -upperLength * 0.5f, 0});
  Piece(part, animator, lower, platform::Meshes::Capsule(radius * 0.9f, lowerLength + radius, colour),
        {0, -lowerLength * 0.5f, 0});
}

void BuildPart(SceneObject& part, const platform::Animator& animator, PartType type, const glm::vec4& colour) {
  // Darkens the colour only; the alpha factor of 1 leaves opacity as it was.
  glm::vec4 dark = colour * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
  switch (type) {
    case PartType::Head:
      Piece(part, animator, HumanBone::Head, platform::Meshes::Sphere(0.14f, colour), {0, 0.08f, 0});
      break;
    case PartType::Body:
      Piece(part, animator, HumanBone::Chest, platform::Meshes::BevelledBox({0.40f, 0.34f, 0.22f}, 0.06f, colour), {0, 0.12f, 0});
      Piece(part, animator, HumanBone::Hips, platform::Meshes::BevelledBox({0.32f, 0.22f, 0.2f}, 0.05f, dark), {0, 0.04f, 0});
      break;
    case PartType::HandLeft:
      Limb(part, animator, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HeroRig::kUpperArm, HeroRig::kLowerArm, 0.06f, colour);
      Piece(part, animator, HumanBone::LeftHand, platform::Meshes::Sphere(0.065f, dark), {0, -0.04f, 0});
      break;
    case PartType::HandRight:
      Limb(part, animator, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HeroRig::kUpperArm, HeroRig::kLowerArm, 0.06f, colour);
      Piece(part, animator, HumanBone::RightHand, platform::Meshes::Sphere(0.065f, dark), {0, -0.04f, 0});
      break;
    case PartType::LegLeft:
      Limb(part, animator, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HeroRig::kUpperLeg, HeroRig::kLowerLeg, 0.075f, dark);
      Piece(part, animator, HumanBone::LeftFoot, platform::Meshes::BevelledBox({0.1f, 0.07f, 0.22f}, 0.02f, dark), {0, -0.02f, 0.05f});
      break;
    case PartType::LegRight:
      Limb(part, animator, HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HeroRig::kUpperLeg, HeroRig::kLowerLeg, 0.075f, dark);
      Piece(part, animator, HumanBone::RightFoot, platform::Meshes::BevelledBox({0.1f, 0.07f, 0.22f}, 0.02f, dark), {0, -0.02f, 0.05f});
      break;
  }
}

// Sets what the hit bursts have in common and returns the system, so a caller can change one
// setting afterwards, as the sparks do with size.
platform::ParticleSystem* Effect(SceneObject& effects, const char* name, const glm::vec4& from, const glm::vec4& to,
                                 int count) {
  auto* particles = platform::CreateObject(name, &effects)->AddComponent<platform::ParticleSystem>();
  particles->duration = 0.3f;
  particles->burstCount = count;
  particles->speed = {1.5f, 3.5f};
  particles->lifetime = {0.25f, 0.5f};
  particles->size = {0.12f, 0.26f};
  particles->gravity = {0, -2.0f, 0};
  particles->drag = 2.0f;
  particles->startColor = from;
  particles->endColor = to;
  return particles;
}

}  // namespace

// Run it once per model: a second call would find the same parts through Path, but Piece makes new
// objects each time and would double the meshes. Without an Animator it adds nothing.
void AddStandInParts(SceneObject& model) {
  auto* animator = model.GetComponent<platform::Animator>();
  if (!animator) return;
  for (auto& config : Assets().parts) {
    SceneObject* part = Path(model, config->path());
    // Switched off before the pieces go in, so a part is not seen until something turns it on.
    part->SetActive(false);
    // The colour goes by set, so parts of one set match. The modulo wraps types past the table: 10
    // takes entry 1.
    glm::vec4 colour = kSetColours[static_cast<size_t>(config->superAttackType()) % kSetColours.size()];
    BuildPart(*part, *animator, config->partType(), colour);
  }
}

void AddStandInEffects(SceneObject& effects) {
  Effect(effects, Client::Fx::kBlueHit, {0.4f, 0.7f, 1.0f, 1}, {0.1f, 0.3f, 1.0f, 0}, 28);
  Effect(effects, Client::Fx::kYellowHit, {1.0f, 0.95f, 0.4f, 1}, {1.0f, 0.6f, 0.1f, 0}, 28);
  Effect(effects, Client::Fx::kRedHitText, {1.0f, 0.35f, 0.25f, 1}, {0.8f, 0.05f, 0.05f, 0}, 32);
  Effect(effects, Client::Fx::kHitSparks, {1.0f, 0.9f, 0.6f, 1}, {1.0f, 0.4f, 0.1f, 0}, 40)->size = {0.05f, 0.1f};
}

}  // namespace content
