#include "content/super_attack_animations.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/fighter_names.h"
#include "content/fighter_animations.h"
#include "content/stance.h"

namespace content {

namespace {

constexpr float kRight = 1.0f;
constexpr float kLeft = -1.0f;

glm::vec3 Dir(float x, float y, float z) { return glm::normalize(glm::vec3(x, y, z)); }

// One clip: its stances over time, the strike events of a hero's blows, and how far root
// motion carries the fighter forward (negative: back) by each time.
struct Move {
  const char* name;
  float length;
  bool loop;
  StanceTrack track;
  std::vector<float> strikes;
  std::vector<std::pair<float, float>> travel;
  // The last clip of a target: from this share of it on, a fighter the blows have beaten
  // falls instead of coming back to guard. 0: it never does.
  float fallFrom = 0.0f;
};

// On the clip a super attack leaves its target in: once the blows have beaten the fighter,
// the clip ends in the fall, so the release (which starts no death of its own) leaves it on
// the ground.
class FallWhenBeaten : public platform::StateHook {
 public:
  float from = 0.8f;

  void OnStateStep(platform::Animator& animator, const platform::PlaybackState& state, int) override {
    if (state.progress < from || animator.IsInTransition(0) || !animator.CurrentState(0).Is(state.name)) return;
    if (!_life) _life = animator.sceneObject()->FindComponentUpward<Client::Characters::ILife>();
    if (_life && !_life->isAlive()) animator.CrossFade(Client::Anim::kKnockedDown, kFallBlend);
  }

 private:
  static constexpr float kFallBlend = 0.3f;
  Client::Characters::ILife* _life = nullptr;  // the fighter the animator belongs to
};

void Add(platform::AnimationController& controller, const Move& move) {
  auto clip = BakeClip(move.name, move.length, move.loop, [&move](float t) { return move.track.At(t); });
  for (float time : move.strikes) clip->AddEvent(time, Client::Anim::kOnAnimAttack);
  for (const auto& [time, forward] : move.travel) clip->AddRootPositionKey(time, glm::vec3(0.0f, 0.0f, forward));
  platform::AnimationState& state = controller.AddState(move.name, clip);
  if (move.fallFrom > 0.0f) state.AddBehaviour<FallWhenBeaten>().from = move.fallFrom;
}

// ------------------------------------------------------------------ poses

// Off the ground by `lift` metres; keys next to an airborne one are Air(stance, 0) so the
// hips blend in one space.
Stance Air(const Stance& stance, float lift) {
  Stance s = Unplanted(stance);
  s.hips.y += lift;
  return s;
}

Stance Blow(int attack) { return AttackTrack(attack).At(kAttackHitTimes[attack]); }
Stance Load(int attack) { return AttackTrack(attack).At(0.2f); }

// Struck in the face or chest: head and chest thrown back, arms flung out, a foot stepping
// back. `strength` 0 to 1; `twist` turns the blow to one side.
Stance Recoil(float strength, float twist = 0.0f) {
  Stance s = Guard();
  s.head = {-30 * strength, -12 + 20 * twist, 10 * twist};
  s.chest = {-16 * strength, 5 + 18 * twist, 0};
  s.spine = {8 - 18 * strength, 0, 0};
  s.leftUpperArm = Limb(55 - 25 * strength, 18 + 35 * strength, kLeft);
  s.leftLowerArm = Limb(80, 20 + 20 * strength, kLeft);
  s.rightUpperArm = Limb(35 - 5 * strength, 22 + 35 * strength, kRight);
  s.rightLowerArm = Limb(70, 25 + 20 * strength, kRight);
  s.rightUpperLeg = Limb(-20 - 10 * strength, 8, kRight);
  s.rightLowerLeg = Limb(-26, 4, kRight);
  return s;
}

// Dazed: guard dropped, head lolling to one side.
Stance Dazed(float sway) {
  Stance s;
  s.spine = {10, 0, 5 * sway};
  s.chest = {4, 6 * sway, 0};
  s.head = {18, 8 * sway, 16 * sway};
  s.leftUpperArm = Limb(12, 14, kLeft);
  s.leftLowerArm = Limb(30, 10, kLeft);
  s.rightUpperArm = Limb(12, 14, kRight);
  s.rightLowerArm = Limb(30, 10, kRight);
  s.leftUpperLeg = Limb(14, 8, kLeft);
  s.leftLowerLeg = Limb(-10, 6, kLeft);
  s.rightUpperLeg = Limb(8, 8, kRight);
  s.rightLowerLeg = Limb(-14, 6, kRight);
  return s;
}

// Both fists raised high over the head.
Stance Overhead() {
  Stance s = Guard();
  s.hipsTurn = {0, 0, 0};
  s.spine = {-10, 0, 0};
  s.chest = {-8, 0, 0};
  s.head = {-14, 0, 0};
  s.leftUpperArm = Limb(165, 14, kLeft);
  s.leftLowerArm = Limb(185, 4, kLeft);
  s.rightUpperArm = Limb(165, 14, kRight);
  s.rightLowerArm = Limb(185, 4, kRight);
  s.leftUpperLeg = Limb(10, 12, kLeft);
  s.rightUpperLeg = Limb(-6, 12, kRight);
  s.rightLowerLeg = Limb(-12, 8, kRight);
  return s;
}

// Both fists driven into the ground, bent deep.
Stance Pound() {
  Stance s = Guard();
  s.hipsTurn = {0, 0, 0};
  s.spine = {38, 0, 0};
  s.chest = {14, 0, 0};
  s.head = {-20, 0, 0};
  s.leftUpperArm = Limb(70, 12, kLeft);
  s.leftLowerArm = Limb(40, 4, kLeft);
  s.rightUpperArm = Limb(70, 12, kRight);
  s.rightLowerArm = Limb(40, 4, kRight);
  s.leftUpperLeg = Limb(55, 14, kLeft);
  s.leftLowerLeg = Limb(-20, 8, kLeft);
  s.rightUpperLeg = Limb(20, 14, kRight);
  s.rightLowerLeg = Limb(-50, 8, kRight);
  return s;
}

// The right arm straight at the enemy, palm open, the left bracing its wrist.
Stance Blast() {
  Stance s = Guard();
  s.hipsTurn = {0, -10, 0};
  s.chest = {0, -12, 0};
  s.head = {4, 8, 0};
  s.rightUpperArm = Limb(90, 4, kRight);
  s.rightLowerArm = Limb(90, 0, kRight);
  s.rightHand = {-70, 0, 0};
  s.leftUpperArm = Limb(60, -10, kLeft);
  s.leftLowerArm = Dir(0.55f, 0.05f, 0.85f);
  return s;
}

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

// The right arm reaching out high and forward, hand open to grab a throat.
Stance Reach(float extend) {
  Stance s = Guard();
  s.spine = {8 + 6 * extend, 0, 0};
  s.chest = {0, -8 * extend, 0};
  s.rightUpperArm = Limb(60 + 45 * extend, 10, kRight);
  s.rightLowerArm = Limb(80 + 30 * extend, 4, kRight);
  s.rightHand = {-30 * extend, 0, 0};
  return s;
}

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

// Down on one knee, a hand on the ground, head low.
Stance Kneel() {
  Stance s = Dazed(0.3f);
  s.spine = {30, 0, 0};
  s.head = {30, 0, 0};
  s.leftUpperLeg = Limb(85, 10, kLeft);
  s.leftLowerLeg = Limb(-5, 8, kLeft);
  s.rightUpperLeg = Limb(-5, 10, kRight);
  s.rightLowerLeg = Limb(-95, 8, kRight);
  s.rightUpperArm = Limb(40, 20, kRight);
  s.rightLowerArm = Limb(20, 14, kRight);
  return s;
}

// The hammer (the right fist) raised behind the head, or brought down in front.
Stance HammerUp() {
  Stance s = Overhead();
  s.chest = {-10, 20, 0};
  s.leftUpperArm = Limb(60, 30, kLeft);
  s.leftLowerArm = Limb(100, 20, kLeft);
  s.rightUpperArm = Limb(170, 20, kRight);
  s.rightLowerArm = Limb(215, 10, kRight);
  return s;
}

Stance HammerDown() {
  Stance s = Pound();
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

// A track of the given keys at the given times.
StanceTrack Keys(std::initializer_list<std::pair<float, Stance>> keys) {
  StanceTrack track;
  for (const auto& [time, stance] : keys) track.Key(time, stance);
  return track;
}

// The target's answer to blows at `hits`: a recoil a little after each, alternating sides,
// back to guard `recover` seconds later.
StanceTrack Flinches(const std::vector<float>& hits, float length, float strength) {
  StanceTrack track;
  track.Key(0.0f, Guard());
  float side = 1.0f;
  for (float hit : hits) {
    track.Key(hit + 0.02f, Recoil(0.15f, 0.0f));
    track.Key(hit + 0.12f, Recoil(strength, 0.5f * side));
    side = -side;
  }
  track.Key(std::min(length, hits.back() + 0.5f), Guard());
  track.Key(length, Guard());
  return track;
}

// Root keys that step `each` metres back with every hit.
std::vector<std::pair<float, float>> KnockedBack(const std::vector<float>& hits, float each, float last, float length) {
  std::vector<std::pair<float, float>> travel{{0.0f, 0.0f}};
  float back = 0.0f;
  for (size_t i = 0; i < hits.size(); ++i) {
    travel.push_back({hits[i], back});
    back -= i + 1 == hits.size() ? last : each;
    travel.push_back({hits[i] + 0.2f, back});
  }
  travel.push_back({length, back});
  return travel;
}

// ------------------------------------------------------------------ the nine

// A kick, a hook, a straight and a flying kick, closing in all the way.
void AddBatman(platform::AnimationController& controller) {
  const std::vector<float> hits{0.45f, 0.9f, 1.2f, 1.8f};
  Stance guard = Air(Guard(), 0.0f);
  Stance jumpKick = Air(Blow(2), 0.35f);
  jumpKick.leftUpperLeg = Limb(60, 6, kLeft);
  jumpKick.leftLowerLeg = Limb(-60, 6, kLeft);
  Add(controller, {"Batman_SuperAttack", 2.4f, false,
                   Keys({{0.0f, guard}, {0.25f, Air(AttackTrack(2).At(0.22f), 0.0f)}, {0.45f, Air(Blow(2), 0.0f)},
                         {0.7f, Air(Load(1), 0.0f)}, {0.9f, Air(Blow(1), 0.0f)}, {1.2f, Air(Blow(0), 0.0f)},
                         {1.5f, Air(Pound(), 0.0f)}, {1.8f, jumpKick}, {2.1f, guard}, {2.4f, guard}}),
                   hits,
                   {{0.0f, 0.0f}, {0.45f, 0.35f}, {1.2f, 0.55f}, {1.8f, 1.0f}, {2.4f, 1.0f}}});
  Add(controller, {"Batman_SuperHurt", 2.4f, false, Flinches(hits, 2.4f, 0.9f), {}, KnockedBack(hits, 0.3f, 1.0f, 2.4f), 0.82f});
}

// Walks back (the shared "WalkBack"), then the backhand throw of the shield.
void AddCaptainAmerica(platform::AnimationController& controller) {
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

// Eight punches faster than the eye, from right up close.
void AddFlash(platform::AnimationController& controller) {
  std::vector<float> hits;
  StanceTrack attack;
  attack.Key(0.0f, Guard()).Key(0.2f, Reach(0.0f));
  for (int i = 0; i < 8; ++i) {
    float hit = 0.35f + 0.16f * static_cast<float>(i);
    hits.push_back(hit);
    int fist = i % 2;
    attack.Key(hit - 0.07f, Load(fist)).Key(hit, Blow(fist));
  }
  attack.Key(1.8f, Guard()).Key(2.0f, Guard());
  Add(controller, {"Flash_SA_Attack", 2.0f, false, attack, hits, {{0.0f, 0.0f}, {0.2f, 0.5f}, {1.6f, 0.6f}, {2.0f, 0.3f}}});
  Add(controller,
      {"Flash_SA_Hurt", 2.0f, false, Flinches(hits, 2.0f, 0.6f), {}, KnockedBack(hits, 0.07f, 0.6f, 2.0f), 0.8f});
}

// Fists raised, then five blows into the ground; the third raises the rocks.
void AddHulk(platform::AnimationController& controller) {
  const std::vector<float> hits{0.9f, 1.5f, 2.1f, 2.7f, 3.2f};
  StanceTrack attack;
  attack.Key(0.0f, Guard()).Key(0.4f, Overhead());
  for (float hit : hits) attack.Key(hit - 0.25f, Overhead()).Key(hit, Pound());
  attack.Key(3.6f, Overhead()).Key(3.8f, Guard());
  Add(controller, {"Hulk_SA_Attack", 3.8f, false, attack, hits, {{0.0f, 0.0f}, {0.9f, 0.3f}, {3.8f, 0.3f}}});
  Add(controller, {"Hulk_SA_Idle", 0.8f, true, Keys({{0.0f, Dazed(-1.0f)}, {0.4f, Dazed(1.0f)}, {0.8f, Dazed(-1.0f)}}),
                   {}, {}});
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

// Three repulsor blasts from the right palm, each pushing the enemy back.
void AddIronMan(platform::AnimationController& controller) {
  const std::vector<float> hits{0.6f, 1.1f, 1.6f};
  StanceTrack attack;
  attack.Key(0.0f, Guard());
  for (float hit : hits) {
    Stance kick = Blast();
    kick.rightUpperArm = Limb(110, 4, kRight);
    kick.chest.x = -6;
    attack.Key(hit - 0.15f, Blast()).Key(hit, Blast()).Key(hit + 0.1f, kick);
  }
  attack.Key(2.0f, Blast()).Key(2.3f, Guard());
  Add(controller, {"IronMan_SA_Attack", 2.3f, false, attack, hits, {{0.0f, 0.0f}, {0.4f, -0.2f}, {2.3f, -0.2f}}});
  Add(controller,
      {"IronMan_SA_Hit", 2.3f, false, Flinches(hits, 2.3f, 1.0f), {}, KnockedBack(hits, 0.35f, 0.5f, 2.3f), 0.78f});
}

// A web shot pulls the enemy in, then a kick and a hook send it away.
void AddSpiderMan(platform::AnimationController& controller) {
  const std::vector<float> hits{1.3f, 1.8f};
  Add(controller, {"SpiderMan_SA_Attack", 2.4f, false,
                   Keys({{0.0f, Guard()}, {0.3f, WebShot()}, {0.5f, WebShot()}, {0.8f, WebYank()},
                         {1.1f, AttackTrack(2).At(0.22f)}, {1.3f, Blow(2)}, {1.6f, Load(1)}, {1.8f, Blow(1)},
                         {2.2f, Guard()}, {2.4f, Guard()}}),
                   hits,
                   {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.3f, 0.2f}, {2.4f, 0.2f}}});
  Add(controller, {"SpiderMan_SA_Hit", 2.4f, false,
                   Keys({{0.0f, Guard()}, {0.5f, Recoil(0.3f)}, {0.85f, Stumble()}, {1.28f, Stumble()},
                         {1.42f, Recoil(0.9f, 0.4f)}, {1.92f, Recoil(1.0f, -0.5f)}, {2.4f, Guard()}}),
                   {},
                   {{0.0f, 0.0f}, {0.6f, 0.0f}, {0.95f, 0.5f}, {1.3f, 0.5f}, {1.5f, 0.1f}, {2.0f, -0.6f}, {2.4f, -0.6f}},
                   0.84f});
}

// The stare: braced, straining, while the beam burns (the beam is an object on the head).
void AddSuperMan(platform::AnimationController& controller) {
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

// Grabbed by the throat and lifted, then one punch that throws the enemy across the mat.
void AddTanos(platform::AnimationController& controller) {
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

// Two hammer swings and a leaping slam.
void AddTor(platform::AnimationController& controller) {
  const std::vector<float> hits{0.7f, 1.2f, 2.0f};
  Stance leap = Air(HammerUp(), 0.3f);
  Add(controller, {"Tor_SA_Blow", 2.6f, false,
                   Keys({{0.0f, Air(Guard(), 0.0f)}, {0.45f, Air(HammerUp(), 0.0f)}, {0.7f, Air(HammerDown(), 0.0f)},
                         {0.95f, Air(Guard(), 0.0f)}, {1.2f, Air(Backhand(), 0.0f)}, {1.5f, Air(HammerUp(), 0.0f)},
                         {1.75f, leap}, {2.0f, Air(HammerDown(), 0.0f)}, {2.3f, Air(HammerDown(), 0.0f)},
                         {2.6f, Air(Guard(), 0.0f)}}),
                   hits,
                   {{0.0f, 0.0f}, {0.7f, 0.3f}, {1.5f, 0.3f}, {2.0f, 0.8f}, {2.6f, 0.8f}}});
  Add(controller, {"Tor_SA_Hit", 2.6f, false,
                   Keys({{0.0f, Guard()}, {0.72f, Recoil(0.2f)}, {0.85f, Recoil(1.0f, 0.5f)}, {1.1f, Guard()},
                         {1.22f, Recoil(0.2f)}, {1.35f, Recoil(1.0f, -0.5f)}, {1.9f, Dazed(0.5f)},
                         {2.02f, Recoil(0.3f)}, {2.1f, Recoil(1.0f)}, {2.35f, Kneel()}, {2.6f, Kneel()}}),
                   {},
                   {{0.0f, 0.0f}, {0.7f, 0.0f}, {0.9f, -0.3f}, {1.2f, -0.3f}, {1.4f, -0.6f}, {2.0f, -0.6f},
                    {2.4f, -2.2f}, {2.6f, -2.2f}},
                   0.9f});
}

}  // namespace

void AddSuperAttackStates(platform::AnimationController& controller) {
  AddBatman(controller);
  AddCaptainAmerica(controller);
  AddFlash(controller);
  AddHulk(controller);
  AddIronMan(controller);
  AddSpiderMan(controller);
  AddSuperMan(controller);
  AddTanos(controller);
  AddTor(controller);
}

}  // namespace content
