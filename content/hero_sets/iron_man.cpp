// A forge suit in orange and gunmetal, a boxy helmet and a jet pack; its super attack is three
// repulsor blasts from the right palm.
#include "battle/super_attacks/iron_man_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using platform::Hex;
using platform::Sdf;

// Its limbs and belly are plates of armour, not the shared rounded pieces.
class IronManSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0xe07a22), Hex(0xe07a22), Hex(0x4a4f58), Hex(0xffe9a0), Hex(0xe07a22), Hex(0x4a4f58), Hex(0x4a4f58),
            Hex(0x4a4f58), 1.1f, 1.15f, 1.1f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const glm::vec3 c = kHeadCentre;
    s.Block({0.33f, 0.34f, 0.34f}, 0.07f, k.suit, c);                        // boxy helmet
    s.Block({0.26f, 0.17f, 0.05f}, 0.02f, k.trim, {0.0f, 0.105f, 0.165f});   // face plate
    // The face plate's front is at 0.165 + 0.025 = 0.19 and the slit reaches 0.203, so it stands
    // out of the plate instead of being hidden in it.
    s.Block({0.22f, 0.035f, 0.02f}, 0.01f, k.accent, {0.0f, 0.15f, 0.193f}); // glowing slit
    for (float side : {-1.0f, 1.0f}) {
      s.Block({0.03f, 0.14f, 0.14f}, 0.01f, k.trim, {side * 0.17f, 0.12f, 0.0f});  // cheek vents
      s.Drum(0.012f, 0.1f, k.trim, {side * 0.12f, 0.34f, -0.02f});                  // antennae
      s.Ball(0.022f, k.accent, {side * 0.12f, 0.395f, -0.02f});
    }
  }
  void Pelvis(Sculpt& s, const Look& k) const override { PelvisBase(s, k); }
  void Belly(Sculpt& s, const Look& k) const override {
    // Two plates 0.085 high with centres 0.085 apart, so they meet edge to edge at y 0.0825
    // without gap or overlap.
    for (int i = 0; i < 2; ++i)
      s.Block({0.32f * k.chest, 0.085f, 0.22f}, 0.03f, k.trim, {0.0f, 0.04f + 0.085f * i, 0.0f});
  }
  void Chest(Sculpt& s, const Look& k) const override {
    // Only the front depth is kept; the pieces on the back use its negative, which takes the torso
    // to be as deep behind as in front.
    float front = ChestBase(s, k).front;
    s.Block({0.34f, 0.16f, 0.04f}, 0.02f, k.trim, {0.0f, 0.13f, front});  // chest vents
    // The slits lie at y 0.08, 0.125 and 0.17, inside the vent plate's span of 0.05 to 0.21, and
    // on its front face, 0.02 ahead of its centre.
    for (int i = 0; i < 3; ++i)
      s.Block({0.28f, 0.015f, 0.01f}, 0.004f, k.accent, {0.0f, 0.08f + 0.045f * i, front + 0.02f});
    s.Block({0.3f, 0.3f, 0.12f}, 0.04f, k.trim, {0.0f, 0.08f, -front - 0.05f});  // jet pack
    for (float side : {-1.0f, 1.0f}) {
      s.Drum(0.055f, 0.28f, k.suit, {side * 0.09f, 0.0f, -front - 0.13f}, {}, 14);
      s.Drum(0.045f, 0.03f, k.accent, {side * 0.09f, -0.15f, -front - 0.13f}, {}, 14);
    }
  }
  void UpperArm(Sculpt& s, const Look& k) const override {
    float t = k.limb;
    s.Block({0.14f * t, 0.28f, 0.14f * t}, 0.04f, k.trim, {0.0f, -0.14f, 0.0f});
    s.Block({0.19f, 0.14f, 0.19f}, 0.05f, k.suit, {0.01f, -0.01f, 0.0f});  // shoulder block
  }
  void LowerArm(Sculpt& s, const Look& k) const override {
    float t = k.limb;
    s.Ball(0.07f * t, k.trim, {0.0f, 0.0f, 0.0f});
    s.Block({0.16f * t, 0.25f, 0.16f * t}, 0.045f, k.suit, {0.0f, -0.13f, 0.0f});  // gauntlet
    s.Block({0.02f, 0.12f, 0.06f}, 0.006f, k.accent, {0.09f * t, -0.13f, 0.0f});
  }
  void Fist(Sculpt& s, const Look& k) const override {
    FistBase(s, k);
    // The left fist is mirrored from this one, so it carries the light too, though the blasts come
    // from the right.
    s.Ball(0.03f, k.accent, {0.0f, -0.14f, 0.01f}, {1.0f, 0.4f, 1.0f});  // palm light
  }
  void Thigh(Sculpt& s, const Look& k) const override {
    s.Block({0.19f * k.limb, 0.44f, 0.2f * k.limb}, 0.06f, k.suit, {0.0f, -0.2f, 0.0f});
  }
  void Shin(Sculpt& s, const Look& k) const override {
    s.Block({0.12f, 0.1f, 0.1f}, 0.03f, k.trim, {0.0f, -0.01f, 0.08f});  // knee plate
    s.Block({0.17f * k.limb, 0.4f, 0.18f * k.limb}, 0.06f, k.suit, {0.0f, -0.22f, 0.0f});
  }
  void Boot(Sculpt& s, const Look& k) const override {
    float ground = BootBase(s, k);
    s.Block({0.15f, 0.025f, 0.24f}, 0.01f, k.accent, {0.0f, ground + 0.005f, 0.05f});  // glowing sole
  }

  // Three repulsor blasts from the right palm, each pushing the enemy back.
  void AddClips(platform::AnimationController& controller) const override {
    const std::vector<float> hits{0.6f, 1.1f, 1.6f};
    StanceTrack attack;
    attack.Key(0.0f, Guard());
    for (float hit : hits) {
      // The kick is the aiming pose with the upper arm raised from 90 to 110 and the chest tipped
      // by -6. The chest's turn of -12 stays, as only x is replaced.
      Stance kick = Blast();
      kick.rightUpperArm = Limb(110, 4, kRight);
      kick.chest.x = -6;
      // The same pose at two keys holds the aim still for 0.15 s before the shot. The kick follows
      // 0.1 s after it, and with shots 0.5 s apart the next aim key comes 0.25 s later, so the
      // keys stay in order.
      attack.Key(hit - 0.15f, Blast()).Key(hit, Blast()).Key(hit + 0.1f, kick);
    }
    attack.Key(2.0f, Blast()).Key(2.3f, Guard());
    Add(controller, {"IronMan_SA_Attack", 2.3f, false, attack, hits, {{0.0f, 0.0f}, {0.4f, -0.2f}, {2.3f, -0.2f}}});
    // The foe slides 0.35 after each of the first two shots and 0.5 after the last: it is at 0
    // until 0.6 s, at -0.35 by 0.8 s, -0.7 by 1.3 s and -1.2 by 1.8 s, where it stays to the end.
    Add(controller,
        {"IronMan_SA_Hit", 2.3f, false, Flinches(hits, 2.3f, 1.0f), {}, KnockedBack(hits, 0.35f, 0.5f, 2.3f), 0.78f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<Client::Characters::SuperAttacks::IronMan_SA>();
  }
  // The camera during its super attack: blasts that push the foe back.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.50f, 1.3f, 0.09f, 26.0f, -0.1f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Square, 300.0f, 2400.0f, 120.0f}; }

  // A pentagon with a slotted visor.
  EmblemColours emblemColours() const override { return {0xe07a22, 0xffe9a0, 0x5a2a08}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    auto v = RegularPolygon(c, r * 1.04f, 5, 0);
    return [=](vec2 p) { return Polygon(p, v); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    return [=](vec2 p) {
      float visor = RoundedBox(p, c + vec2(0, r * 0.05f), vec2(r * 0.52f, r * 0.2f), r * 0.12f);
      float slots = std::min(RoundedBox(p, c + vec2(-r * 0.24f, r * 0.05f), vec2(r * 0.14f, r * 0.05f), r * 0.04f),
                             RoundedBox(p, c + vec2(r * 0.24f, r * 0.05f), vec2(r * 0.14f, r * 0.05f), r * 0.04f));
      // Cuts the slots out of the visor. Inside a slot its distance is negative, so -slots is
      // positive and wins, which puts the point outside the mark; in the rest of the visor both
      // values are negative.
      return std::max(visor, -slots);
    };
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::IronMan>() {
  static const IronManSet set;
  return set;
}

}  // namespace content
