// A storm knight in steel, a bucket helm with a glowing slit and a navy cape; its super attack
// is two hammer swings and a leaping slam.
#include "battle/super_attacks/tor_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using platform::Hex;
using platform::Sdf;

// The hammer (the right fist) raised behind the head, or brought down in front.
Stance HammerUp() {
  Stance s = Overhead();
  s.chest = {-10, 20, 0};
  s.leftUpperArm = Limb(60, 30, kLeft);
  s.leftLowerArm = Limb(100, 20, kLeft);
  s.rightUpperArm = Limb(170, 20, kRight);
  // Past 180 degrees the forearm tips over backwards, which puts the fist behind the head while
  // the upper arm, at 170, still points almost straight up.
  s.rightLowerArm = Limb(215, 10, kRight);
  return s;
}

Stance HammerDown() {
  Stance s = Pound();
  // The chest turns from 20 in HammerUp to -15 here, so blending between the two swings the body
  // 35 degrees behind the blow.
  s.chest = {14, -15, 0};
  s.leftUpperArm = Limb(30, 40, kLeft);
  s.leftLowerArm = Limb(60, 30, kLeft);
  s.rightUpperArm = Limb(90, 0, kRight);
  s.rightLowerArm = Limb(60, -4, kRight);
  return s;
}

// A backhand: the right arm swept out to the side, body turned with it.
Stance Backhand() {
  Stance s = Guard();
  s.hipsTurn = {0, 25, 0};
  s.chest = {4, 35, 0};
  s.spine = {10, 0, 0};
  s.rightUpperArm = Limb(90, 70, kRight);
  s.rightLowerArm = Limb(90, 80, kRight);
  return s;
}

// Has no fields and only const methods, so one instance can serve every user. The body methods
// mostly lay down a shared base piece first and then put the armour's details on top of it.
class TorSet final : public HeroSet {
 public:
  Look look() const override {
    // Filled by position, eight colours and then three scale factors, so the order must match
    // Look; two swapped colours would still compile.
    return {Hex(0x8a94a6), Hex(0x8a94a6), Hex(0x2a3040), Hex(0x50e0f0), Hex(0x8a94a6), Hex(0x2a3040), Hex(0x2a3040),
            Hex(0x2a3040), 1.05f, 1.05f, 1.1f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const float r = kHeadRadius;
    s.Drum(r * 1.03f, 0.2f, k.suit, {0.0f, 0.09f, 0.01f}, {}, 20);           // bucket helm
    // The dome has the same 1.03 r radius as the drum and is centred on the drum's top edge, 0.09
    // + 0.1 = 0.19, so it closes the helm without a step. The wider rim band below covers that
    // seam.
    s.Ball(1.0f, k.suit, {0.0f, 0.19f, 0.01f}, {r * 1.03f, r * 0.6f, r * 1.03f});
    s.Block({0.26f, 0.04f, 0.03f}, 0.012f, k.accent, {0.0f, 0.14f, 0.18f});  // glowing slit
    s.Block({0.035f, 0.1f, 0.03f}, 0.012f, k.trim, {0.0f, 0.07f, 0.185f});   // nose guard
    s.Drum(r * 1.07f, 0.03f, k.trim, {0.0f, 0.2f, 0.01f}, {}, 20);           // rim band
    s.Ball(0.03f, k.accent, {0.0f, 0.305f, 0.01f});
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    SilverBelt(s, k);
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    Cape(s, k.trim, 0.78f);
    // Centred on the chest's front face, so half of each bar's depth shows. The mirrored tilt
    // leans their tops inwards, towards the gem.
    for (float side : {-1.0f, 1.0f})
      s.Block({0.025f, 0.2f, 0.02f}, 0.008f, k.accent, {side * 0.08f, 0.1f, torso.front}, {0.0f, 0.0f, side * 12.0f});
    s.Ball(0.03f, k.accent, {0.0f, 0.19f, torso.front});
  }
  void UpperArm(Sculpt& s, const Look& k) const override {
    UpperArmBase(s, k, k.suit);
    s.Ball(0.105f, k.suit, {0.02f, 0.0f, 0.0f}, {1.05f, 0.7f, 1.05f});
    // Scaled by limb like the sleeve, 0.075 against 0.07, so the ring stays outside the arm at any
    // build.
    s.Drum(0.075f * k.limb, 0.03f, k.accent, {0.0f, -0.2f, 0.0f}, {}, 14);
  }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.suit);
    // This cuff is not scaled, while the sleeve under it is 0.064 * limb: 0.067 at the present
    // 1.05. A limb factor above about 1.21 would swallow the cuff.
    s.Drum(0.078f, 0.1f, k.trim, {0.0f, -0.19f, 0.0f}, {}, 14);
    s.Drum(0.081f, 0.02f, k.accent, {0.0f, -0.13f, 0.0f}, {}, 14);
  }
  void Fist(Sculpt& s, const Look& k) const override { FistBase(s, k); }
  void Thigh(Sculpt& s, const Look& k) const override { ThighBase(s, k); }
  void Shin(Sculpt& s, const Look& k) const override {
    ShinBase(s, k, k.legs);
    s.Ball(0.035f, k.accent, {0.0f, 0.0f, 0.085f});  // knee gem
  }
  void Boot(Sculpt& s, const Look& k) const override { BootBase(s, k); }

  // Two hammer swings and a leaping slam.
  void AddClips(platform::AnimationController& controller) const override {
    // The strike times match the keys where the blows land: HammerDown at 0.7, Backhand at 1.2 and
    // the slam at 2.0. Move a key and its strike together, and the recoils in the target's clip
    // with them.
    const std::vector<float> hits{0.7f, 1.2f, 2.0f};
    // The leap peaks at 1.75, between grounded keys at 1.5 and 2.0, so the landing and the third
    // strike coincide. Because of this one airborne key, the clip's other stances go through Air
    // with no lift.
    Stance leap = Air(HammerUp(), 0.3f);
    Add(controller, {"Tor_SA_Blow", 2.6f, false,
                     Keys({{0.0f, Air(Guard(), 0.0f)}, {0.45f, Air(HammerUp(), 0.0f)}, {0.7f, Air(HammerDown(), 0.0f)},
                           {0.95f, Air(Guard(), 0.0f)}, {1.2f, Air(Backhand(), 0.0f)}, {1.5f, Air(HammerUp(), 0.0f)},
                           {1.75f, leap}, {2.0f, Air(HammerDown(), 0.0f)}, {2.3f, Air(HammerDown(), 0.0f)},
                           {2.6f, Air(Guard(), 0.0f)}}),
                     hits,
                     {{0.0f, 0.0f}, {0.7f, 0.3f}, {1.5f, 0.3f}, {2.0f, 0.8f}, {2.6f, 0.8f}}});
    // Runs as long as the attack and fits it only if both start together: each recoil begins 0.02
    // after its strike and peaks 0.08 to 0.15 after it. The first two blows twist opposite ways
    // and push 0.3 back each; the slam adds another 1.6. The fall share of 0.9 means 2.34 seconds,
    // just before the kneel at 2.35, so a beaten fighter drops instead of kneeling.
    Add(controller, {"Tor_SA_Hit", 2.6f, false,
                     Keys({{0.0f, Guard()}, {0.72f, Recoil(0.2f)}, {0.85f, Recoil(1.0f, 0.5f)}, {1.1f, Guard()},
                           {1.22f, Recoil(0.2f)}, {1.35f, Recoil(1.0f, -0.5f)}, {1.9f, Dazed(0.5f)},
                           {2.02f, Recoil(0.3f)}, {2.1f, Recoil(1.0f)}, {2.35f, Kneel()}, {2.6f, Kneel()}}),
                     {},
                     {{0.0f, 0.0f}, {0.7f, 0.0f}, {0.9f, -0.3f}, {1.2f, -0.3f}, {1.4f, -0.6f}, {2.0f, -0.6f},
                      {2.4f, -2.2f}, {2.6f, -2.2f}},
                     0.9f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    // A new object for each call, unlike the set itself, which is shared.
    return std::make_shared<Client::Characters::SuperAttacks::Tor_SA>();
  }
  // The camera during its super attack: hammer swings and the leaping slam.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.55f, 1.2f, 0.07f, -26.0f, -0.2f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Square, 200.0f, 1200.0f, 90.0f}; }

  // A cross with a dot.
  EmblemColours emblemColours() const override { return {0x8a94a6, 0x50e0f0, 0x2a3040}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    return [=](vec2 p) {
      float bar = r * 0.36f;
      // The smaller of two distances is the union of the shapes, so the two bars join into a
      // cross. The function holds copies of the centre and radius, so it stays valid after this
      // method returns.
      return std::min(RoundedBox(p, c, vec2(r * 0.95f, bar), bar * 0.6f), RoundedBox(p, c, vec2(bar, r * 0.95f), bar * 0.6f));
    };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    return [=](vec2 p) { return Circle(p, c, r * 0.3f); };
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::Tor>() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held.
  static const TorSet set;
  return set;
}

}  // namespace content
