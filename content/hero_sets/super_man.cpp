// A sky hero in light blue with a gold cape and a gold crest on the hair; its super attack
// burns the foe with beams from the eyes.
#include "battle/super_attacks/super_man_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"
#include "content/prop_meshes.h"
#include "platform/engine_calls.h"
#include "platform/render/material.h"
#include "platform/render/mesh_view.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using Client::Characters::SuperAttacks::SuperMan_SA;
using glm::vec2;
using platform::Hex;
using platform::SceneObject;
using platform::Sdf;

// The laser starts between the eyes, in the head bone's space.
const glm::vec3 kLaserOnHead{0.0f, 0.14f, 0.18f};

struct LaserAssets {
  platform::MaterialPtr material = platform::Material::Unlit(glm::vec4(1.0f), platform::BlendMode::Additive);
};

// Braced wide, chest out, fists back: the eyes do the work.
Stance Stare(float strain) {
  Stance s;
  s.spine = {-6 - 4 * strain, 0, 0};
  s.chest = {-8, 0, 0};
  s.head = {30 + 4 * strain, 0, 0};  // the beam leaves the eyes aimed at the chest
  s.leftUpperArm = Limb(-18, 24, kLeft);
  s.leftLowerArm = Limb(-8, 20, kLeft);
  s.rightUpperArm = Limb(-18, 24, kRight);
  s.rightLowerArm = Limb(-8, 20, kRight);
  s.leftUpperLeg = Limb(6, 16, kLeft);
  s.leftLowerLeg = Limb(-4, 14, kLeft);
  s.rightUpperLeg = Limb(-6, 16, kRight);
  s.rightLowerLeg = Limb(-10, 14, kRight);
  return s;
}

// Hunched against a burning beam: arms crossed before the face, knees giving.
Stance Shield(float buckle) {
  Stance s = Guard();
  s.hipsTurn = {0, 0, 0};
  s.spine = {14 + 10 * buckle, 0, 0};
  s.head = {20, 0, 0};
  s.leftUpperArm = Limb(70, 10, kLeft);
  s.leftLowerArm = Dir(0.7f, 0.55f, 0.45f);
  s.rightUpperArm = Limb(70, 10, kRight);
  s.rightLowerArm = Dir(-0.7f, 0.55f, 0.45f);
  s.leftUpperLeg = Limb(20 + 30 * buckle, 8, kLeft);
  s.leftLowerLeg = Limb(-10 - 30 * buckle, 6, kLeft);
  s.rightUpperLeg = Limb(-10 + 20 * buckle, 8, kRight);
  s.rightLowerLeg = Limb(-30 - 20 * buckle, 6, kRight);
  return s;
}

class SuperManSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0x4fb8f0), Hex(0x3a8fd0), Hex(0x3a8fd0), Hex(0xf0b030), Hex(0xa86a48), Hex(0xa86a48), Hex(0xf4f6fa),
            Hex(0xf4f6fa), 1.05f, 1.05f, 1.1f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const float r = kHeadRadius;
    s.Ball(r, k.skin, kHeadCentre);
    Eyes(s, kEyeDark);
    s.Ball(1.0f, Hex(0x2a1e1a), {0.0f, 0.175f, -0.025f}, {r * 1.05f, r * 0.78f, r * 1.04f});  // hair
    s.Ball(1.0f, k.accent, {0.0f, 0.3f, -0.02f}, {0.028f, 0.065f, 0.17f}, {-10.0f, 0.0f, 0.0f});  // crest
    s.Ball(1.0f, Hex(0x2a1e1a), {0.04f, 0.27f, 0.13f}, {0.07f, 0.04f, 0.06f}, {0.0f, 0.0f, -20.0f});  // a curl
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    Belt(s, k, k.trim);
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    Cape(s, k.accent, 0.88f);
    for (float side : {-1.0f, 1.0f}) s.Ball(0.035f, k.accent, {side * 0.15f, 0.2f, torso.front - 0.01f});
  }
  void UpperArm(Sculpt& s, const Look& k) const override { UpperArmBase(s, k, k.suit); }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.suit);
    s.Drum(0.085f * k.limb, 0.09f, k.glove, {0.0f, -0.2f, 0.0f}, {}, 16);  // glove cuff
  }
  void Fist(Sculpt& s, const Look& k) const override { FistBase(s, k); }
  void Thigh(Sculpt& s, const Look& k) const override { ThighBase(s, k); }
  void Shin(Sculpt& s, const Look& k) const override { ShinBase(s, k, k.legs); }
  void Boot(Sculpt& s, const Look& k) const override {
    BootBase(s, k);
    s.Drum(0.1f * k.limb, 0.04f, k.accent, {0.0f, 0.13f, 0.0f}, {}, 16);
  }

  // The stare: braced, straining, while the beam burns (the beam is an extra on the head).
  void AddClips(platform::AnimationController& controller) const override {
    Add(controller, {"SuperMan_SA_Attack", 2.2f, false,
                     Keys({{0.0f, Guard()}, {0.3f, Stare(0.0f)}, {0.8f, Stare(1.0f)}, {1.3f, Stare(0.0f)},
                           {1.8f, Stare(1.0f)}, {2.2f, Guard()}}),
                     {},
                     {}});
    Add(controller, {"SuperMan_SA_Hit", 1.8f, false,
                     Keys({{0.0f, Guard()}, {0.2f, Shield(0.0f)}, {0.7f, Shield(0.5f)}, {1.0f, Recoil(1.0f)},
                           {1.4f, Shield(1.0f)}, {1.8f, Shield(0.6f)}}),
                     {},
                     {{0.0f, 0.0f}, {0.6f, -0.3f}, {1.1f, -0.8f}, {1.8f, -0.9f}}});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<SuperMan_SA>();
  }
  // The camera during its super attack: the stare and the beam from the eyes.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.30f, 1.6f, 0.13f, 30.0f, 0.1f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Sine, 500.0f, 2000.0f, 100.0f}; }

  // A twelve-pointed star with a ring.
  EmblemColours emblemColours() const override { return {0x4fb8f0, 0xe03040, 0xffffff}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    auto v = StarPolygon(c, r * 1.02f, r * 0.84f, 12);
    return [=](vec2 p) { return Polygon(p, v); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    return [=](vec2 p) { return std::max(Circle(p, c, r * 0.5f), -Circle(p, c, r * 0.26f)); };
  }

  std::vector<SceneObject*> AddExtras(SceneObject& model, const HeroBones& bones) const override {
    SceneObject* laser = platform::CreateObject(SuperMan_SA::kLaser, &model);
    laser->SetOn(false);
    laser->Attach<platform::MeshView>(LaserMesh(), platform::Local<LaserAssets>().material);
    FollowBone(*laser, bones[static_cast<size_t>(platform::HumanBone::Head)], kLaserOnHead,
               glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return {laser};
  }
  // Fires across the row.
  float ShowcaseYaw(float /*placed*/) const override { return -75.0f; }
  void ShowOff(SceneObject& model) const override {
    if (SceneObject* laser = model.FindChild(SuperMan_SA::kLaser)) laser->SetOn(true);
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::SuperMan>() {
  static const SuperManSet set;
  return set;
}

}  // namespace content
