// A warlord in violet and gold, a horned helmet and spiked shoulder plates; its super attack
// lifts the foe by the throat and throws it across the mat with one blow.
#include "battle/super_attacks/tanos_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using platform::Hex;
using platform::Sdf;

// Hung by the throat: feet off the ground and kicking, hands clawing at the grip.
Stance Hanging(float kick) {
  Stance s;
  s.head = {-22, 0, 6 * kick};
  s.chest = {-6, 0, 0};
  s.spine = {-4, 0, 4 * kick};
  s.leftUpperArm = Limb(120, 28, kLeft);
  s.leftLowerArm = Dir(0.55f, 0.45f, 0.35f);
  s.rightUpperArm = Limb(120, 28, kRight);
  s.rightLowerArm = Dir(-0.55f, 0.45f, 0.35f);
  s.leftUpperLeg = Limb(10 + 14 * kick, 6, kLeft);
  s.leftLowerLeg = Limb(-10 - 20 * kick, 4, kLeft);
  s.rightUpperLeg = Limb(10 - 14 * kick, 6, kRight);
  s.rightLowerLeg = Limb(-10 + 10 * kick, 4, kRight);
  s.leftToe = 40;
  s.rightToe = 40;
  return Air(s, 0.35f);
}

// Flung backward through the air, arms and legs trailing to the front.
Stance Flung(float lift) {
  Stance s = Recoil(1.0f);
  s.hipsTurn = {-25, 0, 0};
  s.leftUpperArm = Limb(85, 50, kLeft);
  s.rightUpperArm = Limb(85, 50, kRight);
  s.leftUpperLeg = Limb(45, 8, kLeft);
  s.leftLowerLeg = Limb(10, 6, kLeft);
  s.rightUpperLeg = Limb(35, 8, kRight);
  s.rightLowerLeg = Limb(0, 6, kRight);
  s.levelFeet = false;
  return Air(s, lift);
}

class TanosSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0x7a3ac8), Hex(0x7a3ac8), Hex(0x3a2450), Hex(0xf0c040), Hex(0x3a2450), Hex(0x3a2450), Hex(0x3a2450),
            Hex(0x3a2450), 1.15f, 1.2f, 1.15f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    s.Ball(kHeadRadius * 1.03f, k.skin, kHeadCentre);                        // helmet
    s.Block({0.25f, 0.2f, 0.07f}, 0.03f, k.accent, {0.0f, 0.1f, 0.15f});     // face guard
    s.Block({0.18f, 0.03f, 0.02f}, 0.01f, Hex(0xff4a4a), {0.0f, 0.15f, 0.19f});  // eye glow
    for (float side : {-1.0f, 1.0f}) {  // horns: out from the temples, then up
      s.Rod(0.045f, 0.17f, k.accent, {side * 0.19f, 0.25f, 0.0f}, {0.0f, 0.0f, -side * 65.0f});
      s.Spike(0.044f, 0.2f, k.accent, {side * 0.255f, 0.37f, 0.0f}, {0.0f, 0.0f, -side * 12.0f});
    }
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    Belt(s, k, k.trim);
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    s.Block({0.34f, 0.16f, 0.05f}, 0.03f, k.accent, {0.0f, 0.13f, torso.front});  // chest plate
    s.Drum(0.11f, 0.06f, k.accent, {0.0f, 0.22f, 0.0f}, {}, 16);                 // collar
  }
  void UpperArm(Sculpt& s, const Look& k) const override {
    UpperArmBase(s, k, k.suit);
    s.Ball(0.13f, k.accent, {0.03f, 0.0f, 0.0f}, {1.1f, 0.72f, 1.1f});  // shoulder plate
    s.Spike(0.04f, 0.14f, k.accent, {0.1f, 0.08f, 0.0f}, {0.0f, 0.0f, -40.0f});
  }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.suit);
    s.Drum(0.09f, 0.12f, k.accent, {0.0f, -0.15f, 0.0f}, {}, 16);  // bracer
  }
  void Fist(Sculpt& s, const Look& k) const override { FistBase(s, k); }
  void Thigh(Sculpt& s, const Look& k) const override { ThighBase(s, k); }
  void Shin(Sculpt& s, const Look& k) const override {
    ShinBase(s, k, k.legs);
    s.Block({0.15f, 0.3f, 0.06f}, 0.03f, k.accent, {0.0f, -0.2f, 0.08f});  // greave
  }
  void Boot(Sculpt& s, const Look& k) const override {
    float ground = BootBase(s, k);
    s.Block({0.1f, 0.05f, 0.08f}, 0.02f, k.accent, {0.0f, ground + 0.07f, 0.17f});  // toe cap
  }

  // Grabbed by the throat and lifted, then one punch that throws the enemy across the mat.
  void AddClips(platform::AnimationController& controller) const override {
    Add(controller, {"Tanos_SA_Capture", 1.0f, false,
                     Keys({{0.0f, Guard()}, {0.3f, Reach(0.5f)}, {0.55f, Reach(1.0f)}, {1.0f, Reach(1.0f)}}),
                     {},
                     {{0.0f, 0.0f}, {0.5f, 0.6f}, {1.0f, 0.6f}}});
    Add(controller, {"Tanos_SA_Captured", 0.9f, true,
                     Keys({{0.0f, Hanging(-1.0f)}, {0.45f, Hanging(1.0f)}, {0.9f, Hanging(-1.0f)}}), {}, {}});
    Stance wound = Load(0);
    wound.chest.y = 30;
    wound.rightUpperArm = Limb(20, 45, kRight);
    Add(controller, {"Tanos_SA_Blow", 1.9f, false,
                     Keys({{0.0f, Reach(1.0f)}, {0.45f, wound}, {0.65f, Blow(0)}, {1.0f, Blow(0)}, {1.6f, Guard()},
                           {1.9f, Guard()}}),
                     {},
                     {}});
    Add(controller, {"Tanos_SA_Hit", 1.3f, false,
                     Keys({{0.0f, Hanging(0.0f)}, {0.1f, Flung(0.4f)}, {0.5f, Flung(0.1f)}, {0.7f, Air(Kneel(), 0.0f)},
                           {1.3f, Air(Dazed(0.4f), 0.0f)}}),
                     {},
                     {{0.0f, 0.0f}, {0.6f, -2.2f}, {1.3f, -2.3f}},
                     0.52f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<Client::Characters::SuperAttacks::Tanos_SA>();
  }
  // The camera during its super attack: the foe lifted by the throat, then flung.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.65f, 1.5f, 0.08f, 14.0f, -0.3f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Saw, 80.0f, 320.0f, 70.0f}; }

  // A triangle with a gem.
  EmblemColours emblemColours() const override { return {0x7a3ac8, 0xf0c040, 0xf0c040}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    auto v = RegularPolygon(c + vec2(0, r * 0.18f), r * 1.18f, 3, 0);
    return [=](vec2 p) { return Polygon(p, v); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    std::vector<vec2> v = {c + vec2(0, -r * 0.2f), c + vec2(r * 0.3f, r * 0.12f), c + vec2(0, r * 0.5f),
                           c + vec2(-r * 0.3f, r * 0.12f)};
    return [=](vec2 p) { return Polygon(p, v); };
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::Tanos>() {
  static const TanosSet set;
  return set;
}

}  // namespace content
