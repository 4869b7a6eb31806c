// A shadow ninja in charcoal, a hood with an eye slit and a gold headband; its super attack is
// a flurry of kicks and punches, closing in all the way.
#include "battle/super_attacks/batman_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using platform::Hex;
using platform::Sdf;

// Most parts start from a shared base shape and then add bands and blocks in the look's accent or
// trim colour. The class holds no state, so one constant instance serves every caller.
class BatmanSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0x2d313c), Hex(0x2d313c), Hex(0x464c5d), Hex(0xf2c230), Hex(0xc8916a), Hex(0x464c5d), Hex(0x1f2229),
            Hex(0x1f2229), 1.0f, 1.0f, 1.0f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const glm::vec3 c = kHeadCentre;
    const float r = kHeadRadius;
    s.Ball(r * 1.04f, k.suit, c);                                            // hood
    // The flattened ball reaches forward to z = 0.135 + 0.08 = 0.215. It has to stay ahead of the
    // hood's front, or the hood would cover the skin.
    s.Ball(1.0f, k.skin, {0.0f, 0.145f, 0.135f}, {0.145f, 0.055f, 0.08f});   // eye slit
    Eyes(s, kEyeDark, 0.147f, 0.02f, 0.2f);
    // At 1.07 of the head's radius against the hood's 1.04, the band stands slightly proud of the
    // hood and is not buried in it.
    s.Drum(r * 1.07f, 0.045f, k.accent, {0.0f, 0.215f, 0.01f}, {-8.0f, 0.0f, 0.0f}, 20);  // headband
    s.Ball(0.032f, k.accent, {0.0f, 0.225f, -0.19f});                         // its knot
    // The knot's two tails turn opposite ways about z, so they spread apart and do not hang as one
    // strip.
    s.Block({0.035f, 0.15f, 0.014f}, 0.006f, k.accent, {0.035f, 0.15f, -0.205f}, {22.0f, 0.0f, -18.0f});
    s.Block({0.035f, 0.13f, 0.014f}, 0.006f, k.accent, {-0.03f, 0.16f, -0.205f}, {26.0f, 0.0f, 24.0f});
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    Belt(s, k, k.suit);
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    // ChestBase returns the torso's measures. The straps sit at its front and at the negative of
    // it for the back, so they keep to the surface if the chest's size changes.
    Torso torso = ChestBase(s, k);
    s.Drum(0.1f, 0.06f, k.trim, {0.0f, 0.22f, 0.0f}, {}, 14);  // scarf
    s.Block({0.06f, 0.42f, 0.02f}, 0.01f, k.accent, {0.0f, 0.08f, torso.front}, {0.0f, 0.0f, 38.0f});  // strap
    s.Block({0.06f, 0.42f, 0.02f}, 0.01f, k.accent, {0.0f, 0.08f, -torso.front}, {0.0f, 0.0f, -38.0f});
  }
  void UpperArm(Sculpt& s, const Look& k) const override { UpperArmBase(s, k, k.trim); }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.suit);
    for (float y : {-0.14f, -0.2f}) s.Drum(0.072f, 0.04f, k.accent, {0.0f, y, 0.0f}, {}, 14);  // wrist wraps
  }
  void Fist(Sculpt& s, const Look& k) const override {
    FistBase(s, k);
    s.Block({0.1f, 0.025f, 0.03f}, 0.01f, k.accent, {0.0f, -0.1f, 0.075f});  // gold knuckles
  }
  void Thigh(Sculpt& s, const Look& k) const override { ThighBase(s, k); }
  void Shin(Sculpt& s, const Look& k) const override {
    ShinBase(s, k, k.legs);
    s.Drum(0.092f, 0.04f, k.accent, {0.0f, -0.12f, 0.0f}, {}, 14);
  }
  void Boot(Sculpt& s, const Look& k) const override { BootBase(s, k); }

  // A kick, a hook, a straight and a flying kick, closing in all the way.
  void AddClips(platform::AnimationController& controller) const override {
    // Both clips below use these times, so the victim's flinches and knockbacks fall on the
    // attacker's blows. The attack's keys repeat them as plain numbers: moving a hit means moving
    // its key as well.
    const std::vector<float> hits{0.45f, 0.9f, 1.2f, 1.8f};
    Stance guard = Air(Guard(), 0.0f);
    // Starts from the same blow as the first kick, but with 0.35 passed to Air where the other
    // keys pass 0, and with the left leg posed anew.
    Stance jumpKick = Air(Blow(2), 0.35f);
    jumpKick.leftUpperLeg = Limb(60, 6, kLeft);
    jumpKick.leftLowerLeg = Limb(-60, 6, kLeft);
    // The closing list pairs times with how far the attacker has closed in: 0.35 at the first
    // kick, 0.55 at the straight, all the way at the flying kick, then held there. The guard is
    // keyed at both 2.1 and 2.4, so the clip ends in a still pose.
    Add(controller, {"Batman_SuperAttack", 2.4f, false,
                     Keys({{0.0f, guard}, {0.25f, Air(AttackTrack(2).At(0.22f), 0.0f)}, {0.45f, Air(Blow(2), 0.0f)},
                           {0.7f, Air(Load(1), 0.0f)}, {0.9f, Air(Blow(1), 0.0f)}, {1.2f, Air(Blow(0), 0.0f)},
                           {1.5f, Air(Pound(), 0.0f)}, {1.8f, jumpKick}, {2.1f, guard}, {2.4f, guard}}),
                     hits,
                     {{0.0f, 0.0f}, {0.45f, 0.35f}, {1.2f, 0.55f}, {1.8f, 1.0f}, {2.4f, 1.0f}}});
    // Has the attack clip's length of 2.4, so the two stay in step when started together.
    Add(controller,
        {"Batman_SuperHurt", 2.4f, false, Flinches(hits, 2.4f, 0.9f), {}, KnockedBack(hits, 0.3f, 1.0f, 2.4f), 0.82f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<Client::Characters::SuperAttacks::Batman_SA>();
  }
  // The camera during its super attack: kicks closing in, seen from low.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.55f, 1.1f, 0.12f, 18.0f, -0.3f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Saw, 150.0f, 600.0f, 110.0f}; }

  // A disc with a crescent moon.
  EmblemColours emblemColours() const override { return {0x30343f, 0xf2c230, 0xf2c230}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    // The centre and radius are captured by value, since the returned function is called after
    // this one has ended.
    return [=](vec2 p) { return Circle(p, c, r); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    // Distances are negative inside, so the maximum with a negated circle cuts that circle away.
    // With c at the origin and r = 1, the point (-0.3, 0) gives max(-0.2, -0.11) = -0.11 and is in
    // the crescent, while (0.2, 0) gives max(-0.3, 0.32) = 0.32 and falls in the cut.
    return [=](vec2 p) { return std::max(Circle(p, c, r * 0.5f), -Circle(p, c + vec2(r * 0.22f, -r * 0.1f), r * 0.42f)); };
  }
};

}  // namespace

// The instance is made on the first call and lasts until the program ends, so the reference may be
// kept.
template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::Batman>() {
  static const BatmanSet set;
  return set;
}

}  // namespace content
