// A boulder brute: moss-green plates over stone and giant fists; its super attack pounds the
// ground until rocks burst up under the foe.
#include "battle/super_attacks/hulk_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using glm::vec3;
using platform::Hex;
using platform::Sdf;

class HulkSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0x4f7d3a), Hex(0x4f7d3a), Hex(0x6b4a2a), Hex(0x9a968c), Hex(0x9a968c), Hex(0x9a968c), Hex(0x86827a),
            Hex(0x6e6a62), 1.35f, 1.85f, 1.3f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    const vec3 c = kHeadCentre;
    const float r = kHeadRadius;
    s.Ball(r * 0.95f, k.skin, c + vec3(0.0f, -0.01f, 0.01f));
    s.Block({0.30f, 0.08f, 0.13f}, 0.03f, k.suit, {0.0f, 0.195f, 0.115f}, {-18.0f, 0.0f, 0.0f});  // heavy brow
    Eyes(s, Hex(0xffcc33), 0.14f, 0.022f);
    s.Block({0.27f, 0.11f, 0.17f}, 0.04f, k.skin, {0.0f, 0.04f, 0.07f});   // jaw
    s.Block({0.14f, 0.08f, 0.14f}, 0.03f, k.suit, {-0.06f, 0.29f, -0.02f}, {10.0f, 20.0f, 12.0f});  // plates
    s.Block({0.12f, 0.07f, 0.13f}, 0.03f, k.suit, {0.07f, 0.28f, -0.05f}, {-8.0f, -15.0f, -14.0f});
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    s.Drum(0.26f, 0.05f, k.trim, {0.0f, 0.06f, 0.0f}, {}, 14, {1.0f, 1.0f, 0.7f});  // rope belt
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.skin); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    s.Block({0.2f, 0.14f, 0.06f}, 0.04f, k.skin, {-0.1f, 0.11f, torso.front}, {0.0f, 0.0f, 8.0f});   // stone pecs
    s.Block({0.2f, 0.14f, 0.06f}, 0.04f, k.skin, {0.1f, 0.11f, torso.front}, {0.0f, 0.0f, -8.0f});
    s.Block({0.1f, 0.08f, 0.08f}, 0.03f, k.skin, {0.22f, 0.2f, -0.06f}, {20.0f, 10.0f, 15.0f});  // rocks on the back
    s.Block({0.12f, 0.09f, 0.08f}, 0.03f, k.skin, {-0.2f, 0.21f, -0.08f}, {-10.0f, 20.0f, -12.0f});
  }
  void UpperArm(Sculpt& s, const Look& k) const override {
    UpperArmBase(s, k, k.suit);
    s.Ball(0.14f, k.skin, {0.03f, 0.01f, 0.0f}, {1.1f, 0.85f, 1.0f});  // boulder shoulder
    s.Block({0.1f, 0.08f, 0.1f}, 0.03f, k.skin, {0.07f, 0.1f, -0.02f}, {15.0f, 25.0f, -20.0f});
  }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.skin);
    s.Block({0.16f, 0.12f, 0.16f}, 0.04f, k.suit, {0.0f, -0.14f, 0.0f}, {0.0f, 20.0f, 0.0f});  // moss plate
  }
  void Fist(Sculpt& s, const Look& k) const override {
    FistBase(s, k);
    s.Block({0.2f, 0.07f, 0.19f}, 0.03f, k.suit, {0.0f, -0.17f, 0.02f});  // knuckle plate
  }
  void Thigh(Sculpt& s, const Look& k) const override {
    ThighBase(s, k);
    s.Block({0.18f, 0.16f, 0.1f}, 0.04f, k.skin, {0.02f, -0.12f, 0.09f}, {10.0f, 0.0f, -8.0f});
  }
  void Shin(Sculpt& s, const Look& k) const override { ShinBase(s, k, k.skin); }
  void Boot(Sculpt& s, const Look& k) const override { BootBase(s, k); }

  // Fists raised, then five blows into the ground; the third raises the rocks.
  void AddClips(platform::AnimationController& controller) const override {
    const std::vector<float> hits{0.9f, 1.5f, 2.1f, 2.7f, 3.2f};
    StanceTrack attack;
    attack.Key(0.0f, Guard()).Key(0.4f, Overhead());
    for (float hit : hits) attack.Key(hit - 0.25f, Overhead()).Key(hit, Pound());
    attack.Key(3.6f, Overhead()).Key(3.8f, Guard());
    Add(controller, {"Hulk_SA_Attack", 3.8f, false, attack, hits, {{0.0f, 0.0f}, {0.9f, 0.3f}, {3.8f, 0.3f}}});
    Add(controller, {"Hulk_SA_Idle", 0.8f, true,
                     Keys({{0.0f, Dazed(-1.0f)}, {0.4f, Dazed(1.0f)}, {0.8f, Dazed(-1.0f)}}), {}, {}});
    // Played twice in a row, from 0.45 s and 1.15 s into the attack: its flinches meet the
    // pounds of both runs.
    const std::vector<float> shaken{0.4f, 0.95f, 1.55f, 2.05f};
    Add(controller,
        {"Hulk_SA_Hit2", 2.5f, false, Flinches(shaken, 2.5f, 1.0f), {}, KnockedBack(shaken, 0.12f, 0.12f, 2.5f)});
    Add(controller, {"Hulk_SA_Hit", 1.8f, false,
                     Keys({{0.0f, Recoil(0.5f)}, {0.2f, Recoil(1.0f)}, {0.6f, Kneel()}, {1.3f, Kneel()}, {1.8f, Guard()}}),
                     {},
                     {{0.0f, 0.0f}, {0.4f, -0.6f}, {1.8f, -0.6f}},
                     0.4f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<Client::Characters::SuperAttacks::Hulk_SA>();
  }
  // The camera during its super attack: fists into the ground, rocks bursting up: low.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.40f, 0.9f, 0.11f, -20.0f, -0.5f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Saw, 60.0f, 180.0f, 60.0f}; }

  // A rounded square with a triangle pointing down.
  EmblemColours emblemColours() const override { return {0x3aa845, 0x6a3da0, 0xe8f5e0}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    return [=](vec2 p) { return RoundedBox(p, c, vec2(r * 0.86f), r * 0.3f); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    auto v = RegularPolygon(c + vec2(0, r * 0.05f), r * 0.52f, 3, 180);
    return [=](vec2 p) { return Polygon(p, v) - r * 0.04f; };
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::Hulk>() {
  static const HulkSet set;
  return set;
}

}  // namespace content
