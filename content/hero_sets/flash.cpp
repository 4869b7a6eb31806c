// A sprinter in red-orange with visor goggles and swept fins; its super attack is a blur of
// punches faster than the eye.
#include "battle/super_attacks/flash_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using platform::Hex;
using platform::Sdf;

class FlashSet final : public HeroSet {
 public:
  Look look() const override {
    // Filled by position in the order of Look's fields: eight colours, then limb, fist and chest.
    // A field inserted in the middle of Look would shift all the values after it here.
    return {Hex(0xe0452b), Hex(0xe0452b), Hex(0x2a2d36), Hex(0xf5f5f0), Hex(0xe0b088), Hex(0xe0452b), Hex(0xf5f5f0),
            Hex(0xf5f5f0), 0.85f, 0.9f, 0.9f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const glm::vec3 c = kHeadCentre;
    const float r = kHeadRadius;
    s.Ball(r * 1.03f, k.suit, c);                                            // helmet
    // A ball of radius 1 takes its size from the last vector alone. The positions from here on are
    // fixed numbers, so a change to kHeadCentre would move the helmet but not the chin, visor and
    // fins.
    s.Ball(1.0f, k.skin, {0.0f, 0.055f, 0.095f}, {0.12f, 0.085f, 0.095f});   // chin
    s.Ball(1.0f, k.trim, {0.0f, 0.15f, 0.1f}, {0.16f, 0.045f, 0.11f});      // wraparound visor
    s.Ball(1.0f, kEyeWhite, {0.06f, 0.165f, 0.2f}, {0.035f, 0.009f, 0.01f}); // its glint
    for (float side : {-1.0f, 1.0f}) {
      s.Spike(0.04f, 0.2f, k.accent, {side * 0.17f, 0.19f, -0.06f}, {-62.0f, 0.0f, -side * 18.0f});  // fins
      s.Spike(0.025f, 0.12f, k.accent, {side * 0.15f, 0.1f, -0.1f}, {-70.0f, 0.0f, -side * 25.0f});
    }
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    s.Block({0.39f * k.chest, 0.035f, 0.26f}, 0.015f, k.accent, {0.0f, 0.06f, 0.0f});
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    // ChestBase has to run first: it returns the depth of the torso's front, on which both stripes
    // lie.
    s.Block({0.07f, 0.46f, 0.02f}, 0.01f, k.accent, {0.0f, 0.08f, torso.front}, {0.0f, 0.0f, 32.0f});  // speed stripe
    s.Block({0.04f, 0.38f, 0.02f}, 0.01f, k.accent, {0.08f, 0.06f, torso.front}, {0.0f, 0.0f, 32.0f});
  }
  void UpperArm(Sculpt& s, const Look& k) const override {
    UpperArmBase(s, k, k.suit);
    // Scaled by limb so the stripe follows the arm's thickness: 0.06 * 0.85 puts it at 0.051.
    s.Block({0.02f, 0.22f, 0.02f}, 0.008f, k.accent, {0.06f * k.limb, -0.14f, 0.0f});
  }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.suit);
    s.Drum(0.07f, 0.06f, k.glove, {0.0f, -0.21f, 0.0f}, {}, 14);
    s.Spike(0.022f, 0.09f, k.accent, {0.06f, -0.16f, -0.02f}, {-30.0f, 0.0f, -20.0f});
  }
  void Fist(Sculpt& s, const Look& k) const override { FistBase(s, k); }
  void Thigh(Sculpt& s, const Look& k) const override {
    ThighBase(s, k);
    s.Block({0.025f, 0.3f, 0.02f}, 0.008f, k.accent, {0.09f * k.limb, -0.2f, 0.0f});
  }
  void Shin(Sculpt& s, const Look& k) const override { ShinBase(s, k, k.legs); }
  void Boot(Sculpt& s, const Look& k) const override {
    BootBase(s, k);
    s.Spike(0.03f, 0.14f, k.suit, {0.07f, 0.07f, -0.08f}, {-75.0f, 0.0f, -15.0f});  // heel fin
  }

  // Eight punches faster than the eye, from right up close.
  void AddClips(platform::AnimationController& controller) const override {
    std::vector<float> hits;
    StanceTrack attack;
    attack.Key(0.0f, Guard()).Key(0.2f, Reach(0.0f));
    for (int i = 0; i < 8; ++i) {
      // The blows fall 0.16 s apart, from 0.35 s to 1.47 s. Each wind-up comes 0.07 s before its
      // blow and so 0.09 s after the previous one, which keeps the keys in time order; the first,
      // at 0.28 s, still follows the reach at 0.2 s.
      float hit = 0.35f + 0.16f * static_cast<float>(i);
      hits.push_back(hit);
      int fist = i % 2;
      attack.Key(hit - 0.07f, Load(fist)).Key(hit, Blow(fist));
    }
    attack.Key(1.8f, Guard()).Key(2.0f, Guard());
    Add(controller,
        {"Flash_SA_Attack", 2.0f, false, attack, hits, {{0.0f, 0.0f}, {0.2f, 0.5f}, {1.6f, 0.6f}, {2.0f, 0.3f}}});
    // The flinches come from the same hits as the attack, so a change to the timing above reaches
    // both clips. Its own strikes are empty, so it raises no attack events.
    Add(controller,
        {"Flash_SA_Hurt", 2.0f, false, Flinches(hits, 2.0f, 0.6f), {}, KnockedBack(hits, 0.07f, 0.6f, 2.0f), 0.8f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<Client::Characters::SuperAttacks::Flash_SA>();
  }
  // The camera during its super attack: a flurry up close.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.60f, 1.2f, 0.15f, 22.0f, -0.2f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Square, 800.0f, 3200.0f, 160.0f}; }

  // A diamond with three speed bars.
  EmblemColours emblemColours() const override { return {0xd02a2a, 0xffd83a, 0xffd83a}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    // The corners are worked out once and copied into the lambda, which outlives this call.
    auto v = RegularPolygon(c, r * 1.08f, 4, 0);
    return [=](vec2 p) { return Polygon(p, v); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    return [=](vec2 p) {
      // Starts far away so that the first bar replaces it; the minimum then joins the bars. With r
      // = 100 they sit at y -30, 0 and 30, shifted sideways by -12, 0 and 12, which gives the
      // slant.
      float d = 1e9f;
      for (int i = 0; i < 3; ++i) {
        float y = (i - 1) * r * 0.3f;
        float shift = (i - 1) * r * 0.12f;
        d = std::min(d, RoundedBox(p, c + vec2(shift, y), vec2(r * 0.4f, r * 0.08f), r * 0.08f));
      }
      return d;
    };
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::Flash>() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const FlashSet set;
  return set;
}

}  // namespace content
