// A guardian in royal blue and white with a silver-browed helmet and a round shield on the
// left forearm; its super attack throws the shield.
#include "battle/super_attacks/captain_america_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"
#include "content/prop_meshes.h"
#include "platform/engine_calls.h"
#include "platform/render/mesh_view.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using Client::Characters::SuperAttacks::CaptainAmerica_SA;
using glm::vec2;
using platform::Hex;
using platform::Sdf;
using platform::SceneObject;

// Where the shield sits on the left forearm: on its outer side, its face turned outwards.
const glm::vec3 kShieldOnForearm{-0.11f, -0.13f, 0.0f};
const glm::quat kShieldTurn = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0.0f, 1.0f, 0.0f));

// The shield is spawned from a template, so the throw can make a free-standing copy of it.
struct ShieldAssets {
  platform::Template shield{CaptainAmerica_SA::kShield, [](SceneObject& root) {
                              root.Attach<platform::MeshView>(ShieldMesh(), HeroPartMaterial());
                            }};
};

// The left forearm (the shield's) across the chest, the body wound to the right; or, let
// go, flung out to the front.
Stance ThrowLoad() {
  Stance s = Guard();
  s.hipsTurn = {0, 30, 0};
  s.chest = {0, 30, 0};
  s.head = {6, -40, 0};
  s.leftUpperArm = Limb(80, -30, kLeft);
  s.leftLowerArm = Dir(0.9f, 0.1f, 0.1f);
  return s;
}

Stance ThrowRelease() {
  Stance s = Guard();
  s.hipsTurn = {0, -10, 0};
  s.chest = {4, -25, 0};
  s.spine = {14, 0, 0};
  s.head = {8, 20, 0};
  s.leftUpperArm = Limb(95, 30, kLeft);
  s.leftLowerArm = Limb(95, 38, kLeft);
  s.leftUpperLeg = Limb(28, 6, kLeft);
  s.rightToe = 24;
  return s;
}

class CaptainAmericaSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0x2e5cc8), Hex(0x24479e), Hex(0x24479e), Hex(0xf0f2f5), Hex(0xf0c8a0), Hex(0xf0c8a0), Hex(0xf0f2f5),
            Hex(0x1d3a82), 1.05f, 1.05f, 1.08f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const glm::vec3 c = kHeadCentre;
    const float r = kHeadRadius;
    s.Ball(r, k.skin, c);
    Eyes(s, kEyeDark);
    s.Ball(1.0f, k.suit, {0.0f, 0.19f, -0.025f}, {r * 1.07f, r * 0.82f, r * 1.04f});  // helmet
    s.Block({0.30f, 0.035f, 0.09f}, 0.015f, Hex(0xb8c2cc), {0.0f, 0.225f, 0.145f}, {-12.0f, 0.0f, 0.0f});  // brow
    for (float side : {-1.0f, 1.0f}) {
      s.Drum(0.06f, 0.035f, k.accent, {side * 0.185f, 0.12f, 0.0f}, {0.0f, 0.0f, 90.0f}, 16);  // ear guards
      s.Block({0.018f, 0.12f, 0.02f}, 0.008f, k.suit, {side * 0.17f, 0.05f, 0.05f}, {0.0f, 0.0f, side * 10.0f});
    }
    s.Block({0.05f, 0.09f, 0.2f}, 0.02f, k.accent, {0.0f, 0.335f, -0.02f});  // a low white ridge
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    SilverBelt(s, k);
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    s.Block({0.45f * torso.width + 0.01f, 0.08f, torso.depth + 0.01f}, 0.03f, k.accent, {0.0f, 0.1f, 0.0f});  // white band
    s.Block({0.14f, 0.06f, 0.02f}, 0.01f, Hex(0xb8c2cc), {0.0f, 0.19f, torso.front});
  }
  void UpperArm(Sculpt& s, const Look& k) const override {
    UpperArmBase(s, k, k.suit);
    s.Drum(0.075f * k.limb, 0.05f, k.accent, {0.0f, -0.03f, 0.0f}, {}, 14);
  }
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

  // Walks back (the shared "WalkBack"), then the backhand throw of the shield.
  void AddClips(platform::AnimationController& controller) const override {
    Add(controller, {"CaptainA_SA_Attack", 1.3f, false,
                     Keys({{0.0f, Guard()}, {0.3f, ThrowLoad()}, {0.45f, ThrowRelease()}, {0.8f, ThrowRelease()},
                           {1.3f, Guard()}}),
                     {0.45f},
                     {}});
    Add(controller, {"CaptainA_SA_Idle", 1.2f, true,
                     Keys({{0.0f, Guard()}, {0.6f, Recoil(0.2f, 0.3f)}, {1.2f, Guard()}}), {}, {}});
    Add(controller, {"CaptainA_SA_Hurt", 1.2f, false,
                     Keys({{0.0f, Guard()}, {0.1f, Recoil(1.0f)}, {0.5f, Kneel()}, {0.9f, Dazed(0.5f)}, {1.2f, Guard()}}),
                     {},
                     {{0.0f, 0.0f}, {0.3f, -0.7f}, {1.2f, -0.8f}},
                     0.4f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<CaptainAmerica_SA>();
  }
  // The camera during its super attack: walks back and throws across the mat: kept wide.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.50f, 1.2f, 0.06f, -14.0f, 0.2f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Triangle, 400.0f, 1600.0f, 140.0f}; }

  // A hexagon with a chevron.
  EmblemColours emblemColours() const override { return {0x2e5cc8, 0xffffff, 0xffffff}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    auto v = RegularPolygon(c, r * 1.04f, 6, 0);
    return [=](vec2 p) { return Polygon(p, v); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    std::vector<vec2> v = {c + vec2(0, -r * 0.5f), c + vec2(r * 0.5f, r * 0.05f), c + vec2(r * 0.5f, r * 0.38f),
                           c + vec2(0, -r * 0.12f), c + vec2(-r * 0.5f, r * 0.38f), c + vec2(-r * 0.5f, r * 0.05f)};
    return [=](vec2 p) { return Polygon(p, v); };
  }

  std::vector<SceneObject*> AddExtras(SceneObject& model, const HeroBones& bones) const override {
    SceneObject* shield = platform::Spawn(platform::Local<ShieldAssets>().shield, &model);
    shield->SetOn(false);
    FollowBone(*shield, bones[static_cast<size_t>(platform::HumanBone::LeftLowerArm)], kShieldOnForearm, kShieldTurn);
    return {shield};
  }
  void ShowOff(SceneObject& model) const override {
    if (SceneObject* shield = model.FindChild(CaptainAmerica_SA::kShield)) shield->SetOn(true);  // worn
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::CaptainAmerica>() {
  static const CaptainAmericaSet set;
  return set;
}

}  // namespace content
