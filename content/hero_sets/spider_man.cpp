// A leaper in magenta and navy with big amber goggles and feelers; its super attack pulls the
// foe in with a web shot, then kicks it away.
#include "battle/super_attacks/spider_man_sa.h"
#include "content/hero_sets/set_moves.h"
#include "content/hero_sets/set_pieces.h"

namespace content {

namespace {

using namespace platform::Shape;
using namespace moves;
using glm::vec2;
using platform::Hex;
using platform::Sdf;

// The right wrist cocked at the enemy (a web shot), then yanked back to the shoulder.
Stance WebShot() {
  Stance s = Blast();
  s.rightHand = {-80, 0, 0};
  s.leftUpperArm = Limb(40, 20, kLeft);
  s.leftLowerArm = Limb(90, 10, kLeft);
  return s;
}

Stance WebYank() {
  Stance s = Guard();
  s.hipsTurn = {0, 25, 0};
  s.chest = {-6, 25, 0};
  s.spine = {-4, 0, 0};
  s.rightUpperArm = Limb(20, 40, kRight);
  s.rightLowerArm = Dir(-0.25f, 0.75f, 0.6f);
  s.rightUpperLeg = Limb(-26, 6, kRight);
  return s;
}

// Pulled in by the web: stumbling forward, arms reaching.
Stance Stumble() {
  Stance s = Dazed(0.0f);
  s.spine = {24, 0, 0};
  s.head = {-10, 0, 0};
  s.leftUpperArm = Limb(60, 20, kLeft);
  s.rightUpperArm = Limb(60, 20, kRight);
  s.leftUpperLeg = Limb(40, 8, kLeft);
  s.rightUpperLeg = Limb(-20, 8, kRight);
  return s;
}

class SpiderManSet final : public HeroSet {
 public:
  Look look() const override {
    return {Hex(0xd0307a), Hex(0xd0307a), Hex(0x1e2a60), Hex(0xffb830), Hex(0xd0307a), Hex(0xd0307a), Hex(0x1e2a60),
            Hex(0x1e2a60), 0.9f, 0.95f, 0.95f};
  }

  void Head(Sculpt& s, const Look& k) const override {
    s.Ball(kHeadRadius, k.skin, kHeadCentre);  // mask
    for (float side : {-1.0f, 1.0f}) {
      s.Drum(0.068f, 0.03f, k.trim, {side * 0.07f, 0.145f, 0.155f}, {90.0f, 0.0f, 0.0f}, 18);  // goggle rims
      s.Ball(0.058f, k.accent, {side * 0.07f, 0.145f, 0.168f}, {1.0f, 1.0f, 0.55f});           // lenses
      s.Ball(0.014f, kEyeWhite, {side * 0.07f + 0.02f, 0.165f, 0.2f});
      s.Drum(0.008f, 0.15f, k.trim, {side * 0.075f, 0.33f, 0.03f}, {0.0f, 0.0f, -side * 22.0f}, 8);  // feelers
      s.Ball(0.022f, k.accent, {side * 0.105f, 0.4f, 0.03f});
    }
  }
  void Pelvis(Sculpt& s, const Look& k) const override {
    PelvisBase(s, k);
    s.Block({0.39f * k.chest, 0.03f, 0.26f}, 0.012f, k.accent, {0.0f, 0.07f, 0.0f});
  }
  void Belly(Sculpt& s, const Look& k) const override { BellyBase(s, k, k.suit); }
  void Chest(Sculpt& s, const Look& k) const override {
    Torso torso = ChestBase(s, k);
    for (float side : {-1.0f, 1.0f})  // side panels
      s.Block({0.07f, 0.3f, torso.depth + 0.01f}, 0.03f, k.trim, {side * (0.22f * torso.width - 0.03f), 0.08f, 0.0f});
    s.Block({0.16f, 0.03f, 0.02f}, 0.01f, k.accent, {0.0f, 0.17f, torso.front});
  }
  void UpperArm(Sculpt& s, const Look& k) const override { UpperArmBase(s, k, k.suit); }
  void LowerArm(Sculpt& s, const Look& k) const override {
    LowerArmBase(s, k, k.trim);
    s.Ball(0.05f, k.accent, {0.0f, 0.0f, -0.04f}, {1.0f, 0.8f, 0.7f});  // elbow pad
  }
  void Fist(Sculpt& s, const Look& k) const override { FistBase(s, k); }
  void Thigh(Sculpt& s, const Look& k) const override { ThighBase(s, k); }
  void Shin(Sculpt& s, const Look& k) const override {
    ShinBase(s, k, k.trim);
    s.Ball(0.06f, k.accent, {0.0f, 0.0f, 0.06f}, {1.0f, 0.8f, 0.6f});  // knee pad
  }
  void Boot(Sculpt& s, const Look& k) const override {
    float ground = BootBase(s, k);
    s.Block({0.175f, 0.025f, 0.28f}, 0.01f, kEyeWhite, {0.0f, ground + 0.01f, 0.05f});
  }

  // A web shot pulls the enemy in, then a kick and a hook send it away.
  void AddClips(platform::AnimationController& controller) const override {
    const std::vector<float> hits{1.3f, 1.8f};
    Add(controller, {"SpiderMan_SA_Attack", 2.4f, false,
                     Keys({{0.0f, Guard()}, {0.3f, WebShot()}, {0.5f, WebShot()}, {0.8f, WebYank()},
                           {1.1f, AttackTrack(2).At(0.22f)}, {1.3f, Blow(2)}, {1.6f, Load(1)}, {1.8f, Blow(1)},
                           {2.2f, Guard()}, {2.4f, Guard()}}),
                     hits,
                     {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.3f, 0.2f}, {2.4f, 0.2f}}});
    Add(controller,
        {"SpiderMan_SA_Hit", 2.4f, false,
         Keys({{0.0f, Guard()}, {0.5f, Recoil(0.3f)}, {0.85f, Stumble()}, {1.28f, Stumble()},
               {1.42f, Recoil(0.9f, 0.4f)}, {1.92f, Recoil(1.0f, -0.5f)}, {2.4f, Guard()}}),
         {},
         {{0.0f, 0.0f}, {0.6f, 0.0f}, {0.95f, 0.5f}, {1.3f, 0.5f}, {1.5f, 0.1f}, {2.0f, -0.6f}, {2.4f, -0.6f}},
         0.84f});
  }

  std::shared_ptr<Client::Characters::SuperAttacks::HeroSuperAttack> MakeSuperAttack() const override {
    return std::make_shared<Client::Characters::SuperAttacks::SpiderMan_SA>();
  }
  // The camera during its super attack: the pull, then the kick and the hook.
  Client::Presentation::CameraShot superAttackShot() const override { return {0.50f, 1.1f, 0.11f, -22.0f, -0.1f}; }
  SuperAttackSound sound() const override { return {platform::Wave::Triangle, 900.0f, 1800.0f, 150.0f}; }

  // An octagon with a four-pointed star.
  EmblemColours emblemColours() const override { return {0xd0307a, 0x1e2a60, 0xffffff}; }
  Sdf EmblemOutline(vec2 c, float r) const override {
    auto v = RegularPolygon(c, r, 8, 22.5f);
    return [=](vec2 p) { return Polygon(p, v); };
  }
  Sdf EmblemMark(vec2 c, float r) const override {
    auto v = StarPolygon(c, r * 0.6f, r * 0.2f, 4);
    return [=](vec2 p) { return Polygon(p, v); };
  }
};

}  // namespace

template <>
const HeroSet& SetOf<Client::Characters::SuperAttackType::SpiderMan>() {
  static const SpiderManSet set;
  return set;
}

}  // namespace content
