/*
 * Makes the fighters' animations from code instead of loading them. Idle, shuffle and walk are
 * poses computed from the time, while attacks and falls are a few key poses on a StanceTrack; both
 * kinds are baked into clips and added as states of one controller. Guard is the common ground:
 * the idle moves around it, and the attacks start and end in it, so they join up. The attack clips
 * also carry an event at the moment of the blow, which has to agree with the key of the blow pose.
 * The finished controller is handed out as a shared, read-only object.
 */
#include "content/fighter_animations.h"

#include <cmath>

#include "battle/fighters/attack_animation_next.h"
#include "battle/fighters/fighter_names.h"
#include "content/hero_rig.h"
#include "content/stance.h"
#include "content/super_attack_animations.h"
#include "platform/engine_calls.h"

namespace content {

namespace {

namespace Anim = Client::Anim;
using platform::AnimationClip;

// The sign of a side. It multiplies sideways offsets, so one formula serves both legs, with the
// right at positive x.
constexpr float kRight = 1.0f;
constexpr float kLeft = -1.0f;
constexpr float kTau = 6.2831853f;
// The walk matches the fighters' walking speed; the backward walk moves by root motion.
constexpr float kWalkLength = 0.8f;
constexpr float kWalkSpeed = 1.5f;
constexpr float kWalkBackLength = 1.0f;
constexpr float kWalkBackSpeed = 0.9f;

// Scales the vector to length 1, so only the proportions of the numbers count. All three being
// zero would have no direction to give.
glm::vec3 Dir(float x, float y, float z) { return glm::normalize(glm::vec3(x, y, z)); }
float Positive(float v) { return v > 0.0f ? v : 0.0f; }

}  // namespace

// Fists up by the chin, left side leading, knees soft.
Stance Guard() {
  // Joints not set here keep Stance's defaults. The head turns back by 12 against the 15 of the
  // hips and 5 of the chest, so the face stays nearly straight ahead while the body stands side
  // on.
  Stance s;
  s.hipsTurn = {0, 15, 0};
  s.spine = {8, 0, 0};
  s.chest = {0, 5, 0};
  s.head = {6, -12, 0};
  s.leftUpperArm = Limb(55, 18, kLeft);
  s.leftLowerArm = Dir(0.30f, 0.80f, 0.55f);
  s.rightUpperArm = Limb(35, 22, kRight);
  s.rightLowerArm = Dir(-0.35f, 0.85f, 0.40f);
  s.leftUpperLeg = Limb(18, 6, kLeft);
  s.leftLowerLeg = Limb(0, 4, kLeft);
  s.rightUpperLeg = Limb(-12, 6, kRight);
  s.rightLowerLeg = Limb(-22, 4, kRight);
  s.rightToe = 8;
  return s;
}

namespace {

// A boxer's bounce in the guard, two dips a loop, the fists circling a little.
Stance FightingIdleAt(float t) {
  // The divisor is the loop length and must equal the length given to BakeClip for this state. The
  // terms below use whole multiples of the phase, so the last pose meets the first without a jump.
  float phase = kTau * t / 1.0f;
  // Runs from 0 to 1 at twice the loop's pace: deepest at 0.125 s and 0.625 s, highest at 0.375 s
  // and 0.875 s.
  float dip = 0.5f + 0.5f * std::sin(2.0f * phase);
  Stance s = Guard();
  s.leftLowerLeg = Limb(-4 - 10 * dip, 4, kLeft);
  s.leftUpperLeg = Limb(18 + 5 * dip, 6, kLeft);
  s.rightLowerLeg = Limb(-24 - 10 * dip, 4, kRight);
  s.chest.y += 4 * std::sin(phase);
  s.spine.x += 3 * dip;
  s.head.x += 3 * std::sin(2.0f * phase + 0.6f);
  s.leftLowerArm = Dir(0.30f + 0.06f * std::sin(phase), 0.80f, 0.55f + 0.08f * std::cos(phase));
  s.rightLowerArm = Dir(-0.35f, 0.85f + 0.06f * std::cos(phase), 0.40f + 0.08f * std::sin(phase));
  return s;
}

// Loose and bouncy from foot to foot, hands low.
Stance ShufflingAt(float t) {
  // 0.8 is the loop length and has to match the one baked for the shuffling state.
  float phase = kTau * t / 0.8f;
  float sway = std::sin(phase);
  float hop = std::fabs(std::sin(phase));
  Stance s;
  // The hips are highest as the weight passes the middle, where hop is 0, and back at their base
  // height at either end of the sway.
  s.hips = {0.05f * sway, 0.025f * (1.0f - hop), 0.0f};
  s.hipsTurn = {0, 6 * sway, -4 * sway};
  s.spine = {6, 0, 2 * sway};
  s.chest = {0, 8 * sway, 0};
  s.head = {4 * std::sin(2.0f * phase), -6 * sway, 3 * sway};
  for (float side : {kLeft, kRight}) {
    // Cutting off the negative half gives each leg its own half of the loop. At 0.2 s sway is 1
    // and the hips are over to the right: the left leg has lift 1, thigh 24, shin -36 and toe 25,
    // while the right leg stays down with lift 0.
    float lift = Positive(side < 0 ? sway : -sway);
    glm::vec3 upperLeg = Limb(8 + 16 * lift, 7, side);
    glm::vec3 lowerLeg = Limb(-6 - 30 * lift, 4, side);
    glm::vec3 upperArm = Limb(28 + 6 * std::sin(2.0f * phase), 16, side);
    glm::vec3 lowerArm = Limb(128 + 8 * std::sin(2.0f * phase + 1.0f), -14, side);
    if (side < 0) {
      s.leftUpperLeg = upperLeg;
      s.leftLowerLeg = lowerLeg;
      s.leftUpperArm = upperArm;
      s.leftLowerArm = lowerArm;
      s.leftToe = 25 * lift;
    } else {
      s.rightUpperLeg = upperLeg;
      s.rightLowerLeg = lowerLeg;
      s.rightUpperArm = upperArm;
      s.rightLowerArm = lowerArm;
      s.rightToe = 25 * lift;
    }
  }
  return s;
}

// Where a foot is over one loop of a walk, as a fraction `p` of the loop: on the ground for
// the first 60 percent, sliding back under the body at walking speed, then lifted and
// carried forward. Positions are in the model's space; `stride` is the reach to either side.
glm::vec3 FootAt(float p, float side, float stride, float lift) {
  // Expects `p` from 0 up to 1; WalkAt wraps it first. WalkAt's stride formula repeats this 0.6,
  // so the two must change together.
  constexpr float kStance = 0.6f;
  float x = side * 0.12f;
  // A straight line from +stride at 0 through the middle at 0.3 to -stride at 0.6. The even pace
  // is what lets the foot match a steady walking speed.
  if (p < kStance) return glm::vec3(x, HeroRig::kAnkleHeight, stride * (1.0f - 2.0f * p / kStance));
  float u = (p - kStance) / (1.0f - kStance);
  // Smoothstep, so the swinging foot starts and stops gently. It goes from -stride at u = 0 to
  // +stride at u = 1, where the next stance begins, and the sine brings the lift to zero at both
  // ends.
  float eased = u * u * (3.0f - 2.0f * u);
  return glm::vec3(x, HeroRig::kAnkleHeight + lift * std::sin(3.1415927f * u), stride * (2.0f * eased - 1.0f));
}

// Walking with the feet on the ground: one stride of each foot a loop of `length` seconds,
// covering `speed` metres a second. A negative speed walks backward with the guard up.
Stance WalkAt(float t, float length, float speed) {
  bool forward = speed > 0.0f;
  // Half the distance covered while a foot is on the ground. Forward that is 1.5 * 0.8 * 0.6 * 0.5
  // = 0.36, so the foot slides 0.72 m in 0.48 s, which is 1.5 m/s again.
  float stride = std::fabs(speed) * length * 0.6f * 0.5f;
  float direction = forward ? 1.0f : -1.0f;
  // Time runs backward for the backward walk, so the stance foot slides forward.
  float p = t / length;
  if (!forward) p = 1.0f - p;
  float phase = kTau * p;
  Stance s = forward ? Stance{} : Guard();
  // The hip height is worked out here and the legs are solved to reach the feet from it, so the
  // pose sets its own height.
  s.planted = false;
  // An offset from the rig's rest height that puts the hips at 0.84, give or take 0.02. The cosine
  // peaks at p = 0.3 and 0.8, when one foot or the other is midway through its stance, and is
  // lowest at 0.05 and 0.55, while both feet are on the ground.
  s.hips = {0.0f, 0.84f - HeroRig::kHipsHeight + 0.02f * std::cos(2.0f * kTau * (p - 0.3f)), 0.0f};
  s.hipsTurn = {0, 6 * std::cos(phase), 3 * std::cos(phase)};
  s.spine = {forward ? 6.0f : 8.0f, 0, 0};
  s.chest = {0, -10 * std::cos(phase), 0};
  s.head = {2, 4 * std::cos(phase), 0};
  glm::quat hips = Turn(s.hipsTurn);
  glm::vec3 hipsAt = glm::vec3(0.0f, HeroRig::kHipsHeight, 0.0f) + s.hips;
  for (float side : {kLeft, kRight}) {
    // The right foot runs half a loop apart from the left. The sum can pass 1, so the next line
    // brings it back into the range FootAt expects: 0.7 + 0.5 becomes 0.2.
    float footPhase = side < 0 ? p : p + 0.5f;
    footPhase -= std::floor(footPhase);
    glm::vec3 foot = FootAt(footPhase, side, stride * direction, forward ? 0.12f : 0.08f);
    glm::vec3 hip = hipsAt + hips * glm::vec3(side * HeroRig::kHip.x, HeroRig::kHip.y, 0.0f);
    // Hip and foot are both in model space, but the leg hangs from turned hips. Undoing the hips'
    // rotation gives LegReach the way from hip to ankle in the hips' own frame; without it the
    // feet would swing along with the pelvis.
    auto [thigh, shin] = LegReach(glm::inverse(hips) * (foot - hip));
    // The toes push off as the foot leaves the ground.
    float toe = footPhase > 0.5f && footPhase < 0.7f ? 20.0f * std::sin(3.1415927f * (footPhase - 0.5f) / 0.2f) : 0.0f;
    if (side < 0) {
      s.leftUpperLeg = thigh;
      s.leftLowerLeg = shin;
      s.leftToe = forward ? toe : 0.0f;
    } else {
      s.rightUpperLeg = thigh;
      s.rightLowerLeg = shin;
      s.rightToe = forward ? toe : 0.0f;
    }
    // The backward walk keeps the arms it took from Guard.
    if (!forward) continue;
    // Arms swing against the legs: the right arm is ahead when the left foot is.
    float arm = 20.0f * std::cos(kTau * footPhase) * -1.0f;
    glm::vec3 upperArm = Limb(arm, 8, side);
    glm::vec3 lowerArm = Limb(arm + 28, 4, side);
    if (side < 0) {
      s.leftUpperArm = upperArm;
      s.leftLowerArm = lowerArm;
    } else {
      s.rightUpperArm = upperArm;
      s.rightLowerArm = lowerArm;
    }
  }
  return s;
}

// A straight right: load, turn the hips through, arm fully out at the blow, back to guard.
StanceTrack Attack0() {
  Stance guard = Guard();
  Stance load = guard;
  load.hipsTurn.y = 22;
  load.chest.y = 14;
  load.rightUpperArm = Limb(30, 28, kRight);
  load.rightLowerArm = Dir(-0.2f, 0.9f, 0.3f);
  // Copied from the guard and not from the load, so a joint the strike does not mention is back in
  // its guard position.
  Stance strike = guard;
  strike.hipsTurn.y = -5;
  strike.chest = {4, -18, 0};
  strike.spine = {12, 0, 0};
  strike.head = {8, 10, 0};
  strike.rightUpperArm = Limb(96, 16, kRight);
  strike.rightLowerArm = Limb(96, 12, kRight);
  strike.rightUpperLeg = Limb(-20, 6, kRight);
  strike.rightLowerLeg = Limb(-24, 4, kRight);
  strike.rightToe = 28;
  strike.leftUpperLeg = Limb(26, 6, kLeft);
  strike.leftLowerLeg = Limb(-6, 4, kLeft);
  Stance blow = strike;
  // The chest turns 3 further than in the strike poses on either side, so the punch peaks exactly
  // at the blow.
  blow.chest.y = -21;
  StanceTrack track;
  // The keys run in order of time, so this attack's hit time has to stay between 0.34 and 0.55.
  // The same constant times the clip's attack event.
  track.Key(0.0f, guard).Key(0.18f, load).Key(0.34f, strike).Key(kAttackHitTimes[0], blow).Key(0.55f, strike);
  track.Key(0.80f, guard).Key(1.0f, guard);
  return track;
}

// A left hook: elbow up and out, the whole body turning into it.
StanceTrack Attack1() {
  Stance guard = Guard();
  Stance load = guard;
  load.hipsTurn.y = 0;
  load.chest.y = -16;
  load.leftUpperArm = Limb(50, 50, kLeft);
  load.leftLowerArm = Dir(0.25f, 0.55f, 0.80f);
  Stance strike = guard;
  strike.hipsTurn.y = 22;
  strike.chest = {6, 14, 0};
  strike.spine = {12, 0, -6};
  strike.head = {8, -10, 0};
  strike.leftUpperArm = Limb(96, 60, kLeft);
  strike.leftLowerArm = Dir(0.70f, 0.08f, 0.70f);
  strike.leftToe = 18;
  Stance blow = strike;
  blow.chest.y = 17;
  blow.leftLowerArm = Dir(0.80f, 0.05f, 0.60f);
  // The chest goes on from 14 through 17 to 20, so the hook swings past the target instead of
  // stopping dead on it.
  Stance follow = blow;
  follow.chest.y = 20;
  StanceTrack track;
  track.Key(0.0f, guard).Key(0.20f, load).Key(0.40f, strike).Key(kAttackHitTimes[1], blow).Key(0.60f, follow);
  track.Key(0.85f, guard).Key(1.0f, guard);
  return track;
}

// A right front kick: knee up, foot driven out at belly height, back down to guard.
StanceTrack Attack2() {
  Stance guard = Guard();
  Stance chamber = guard;
  chamber.hipsTurn.y = 0;
  chamber.spine = {-4, 0, 0};
  chamber.rightUpperLeg = Limb(88, 4, kRight);
  chamber.rightLowerLeg = Limb(-4, 0, kRight);
  chamber.leftUpperLeg = Limb(8, 4, kLeft);
  chamber.leftLowerLeg = Limb(-12, 4, kLeft);
  chamber.rightToe = 20;
  Stance kick = chamber;
  kick.spine = {-14, 0, 0};
  kick.head = {14, 0, 0};
  kick.rightUpperLeg = Limb(84, 2, kRight);
  kick.rightLowerLeg = Limb(92, 0, kRight);
  kick.rightToe = -25;
  kick.rightUpperArm = Limb(-24, 18, kRight);
  kick.rightLowerArm = Limb(10, 10, kRight);
  // Leans back a little more and lifts the shin from 92 to 96, which gives the kick its furthest
  // reach at the hit time.
  Stance blow = kick;
  blow.spine.x = -17;
  blow.rightLowerLeg = Limb(96, 0, kRight);
  StanceTrack track;
  // The leg comes back through the chamber, so the knee folds before the foot is put down. The hit
  // time must lie between 0.42 and 0.62.
  track.Key(0.0f, guard).Key(0.22f, chamber).Key(0.42f, kick).Key(kAttackHitTimes[2], blow).Key(0.62f, chamber);
  track.Key(0.84f, guard).Key(1.0f, guard);
  return track;
}

// Struck: the head snaps back, the knees give, and the body falls onto its back. Knocked
// down, a fighter already reeling only buckles and falls.
StanceTrack Fall(bool fromGuard) {
  // The later poses are copies that lead back to this one, so they all inherit both settings. A
  // falling body has to leave the standing height, and its feet have to tip with the legs.
  Stance start = Unplanted(Guard());
  start.levelFeet = false;
  Stance recoil = start;
  recoil.head = {-28, 0, 0};
  recoil.chest = {-16, 0, 0};
  recoil.spine = {-8, 0, 0};
  recoil.leftUpperArm = Limb(45, 40, kLeft);
  recoil.leftLowerArm = Limb(75, 25, kLeft);
  recoil.rightUpperArm = Limb(45, 40, kRight);
  recoil.rightLowerArm = Limb(75, 25, kRight);
  Stance buckle = recoil;
  buckle.hips = {0.0f, -0.30f, -0.05f};
  buckle.hipsTurn = {-10, 0, 0};
  buckle.spine = {12, 0, 0};
  buckle.chest = {-4, 0, 0};
  buckle.head = {20, 0, 8};
  buckle.leftUpperLeg = Limb(58, 10, kLeft);
  buckle.leftLowerLeg = Limb(-35, 6, kLeft);
  buckle.rightUpperLeg = Limb(50, 10, kRight);
  buckle.rightLowerLeg = Limb(-40, 6, kRight);
  buckle.leftUpperArm = Limb(12, 16, kLeft);
  buckle.leftLowerArm = Limb(22, 12, kLeft);
  buckle.rightUpperArm = Limb(12, 16, kRight);
  buckle.rightLowerArm = Limb(22, 12, kRight);
  Stance falling = buckle;
  falling.hips = {0.0f, -0.45f, -0.15f};
  falling.hipsTurn = {-45, 0, 0};
  falling.spine = {6, 0, 0};
  falling.head = {-15, 0, 15};
  falling.leftUpperLeg = Limb(40, 9, kLeft);
  falling.leftLowerLeg = Limb(-10, 6, kLeft);
  falling.rightUpperLeg = Limb(42, 6, kRight);
  falling.rightLowerLeg = Limb(-14, 5, kRight);
  falling.leftUpperArm = Limb(80, 50, kLeft);
  falling.leftLowerArm = Limb(90, 45, kLeft);
  falling.rightUpperArm = Limb(75, 55, kRight);
  falling.rightLowerArm = Limb(80, 55, kRight);
  Stance down = buckle;
  // Offsets count from the rig's hip height, so subtracting it leaves the hips 0.13 above the
  // ground, about the thickness of a body lying down.
  down.hips = {0.0f, 0.13f - HeroRig::kHipsHeight, -0.30f};
  down.hipsTurn = {-84, 0, 0};
  down.spine = {2, 0, 0};
  down.chest = {0, 0, 0};
  down.head = {-8, 0, 22};
  down.leftUpperLeg = Limb(8, 9, kLeft);
  down.leftLowerLeg = Limb(2, 7, kLeft);
  down.rightUpperLeg = Limb(14, 6, kRight);
  down.rightLowerLeg = Limb(-6, 5, kRight);
  down.leftUpperArm = Limb(120, 55, kLeft);
  down.leftLowerArm = Limb(130, 50, kLeft);
  down.rightUpperArm = Limb(100, 60, kRight);
  down.rightLowerArm = Limb(95, 65, kRight);
  down.leftToe = 30;
  down.rightToe = 25;
  Stance bounce = down;
  bounce.hips.y += 0.04f;
  bounce.head.z = 14;
  Stance rest = down;
  rest.head.z = 26;
  StanceTrack track;
  float t = 0.0f;
  if (fromGuard) {
    track.Key(0.0f, start).Key(0.15f, recoil);
    // The fall starts at 0.55 after the recoil, and at 0 when the fighter is knocked down. Its
    // last key comes 1.05 later, at 1.6 or 1.05, which are the two clip lengths given in the
    // controller.
    t = 0.55f;
  }
  track.Key(t, buckle).Key(t + 0.25f, falling).Key(t + 0.5f, down).Key(t + 0.67f, bounce).Key(t + 1.05f, rest);
  return track;
}

// The lambda holds the track by reference and callers pass temporaries, so the sampling has to be
// finished when BakeClip returns.
std::shared_ptr<AnimationClip> Baked(const std::string& name, float length, bool loop, const StanceTrack& track) {
  return BakeClip(name, length, loop, [&track](float t) { return track.At(t); });
}

}  // namespace

// Index 0 and anything unknown fall back to the straight right. A new attack needs a case here as
// well as its own entry in kAttackHitTimes.
StanceTrack AttackTrack(int index) {
  switch (index) {
    case 1: return Attack1();
    case 2: return Attack2();
    default: return Attack0();
  }
}


std::shared_ptr<platform::AnimationController> BuildFighterAnimatorController() {
  auto controller = std::make_shared<platform::AnimationController>("Fighter");
  controller->AddInteger(Anim::kAttackId, 0);
  // Attacks read their playback speed from this parameter, so 1 is the normal pace until something
  // sets another value.
  controller->AddFloat(Anim::kAttackSpeed, 1.0f);

  controller->AddState(Anim::kFightingIdle, BakeClip(Anim::kFightingIdle, 1.0f, true, FightingIdleAt));
  controller->AddState(Anim::kShuffling, BakeClip(Anim::kShuffling, 0.8f, true, ShufflingAt));
  controller->AddState(Anim::kWalk,
                       BakeClip(Anim::kWalk, kWalkLength, true, [](float t) { return WalkAt(t, kWalkLength, kWalkSpeed); }));

  auto walkBack = BakeClip("WalkBack", kWalkBackLength, true,
                           [](float t) { return WalkAt(t, kWalkBackLength, -kWalkBackSpeed); });
  // Two keys give an even backward slide from 0 to -0.9 along z over the 1 s loop. The forward
  // walk has no such keys and stays in place.
  walkBack->AddRootPositionKey(0.0f, glm::vec3(0.0f));
  walkBack->AddRootPositionKey(kWalkBackLength, glm::vec3(0.0f, 0.0f, -kWalkBackSpeed * kWalkBackLength));
  controller->AddState("WalkBack", walkBack);

  for (int i = 0; i < Anim::kAttackCount; ++i) {
    std::string name = Anim::AttackState(i);
    auto clip = Baked(name, 1.0f, false, AttackTrack(i));
    // Placed at the same time as the blow key in the track, so the event comes as the limb is
    // fully out.
    clip->AddEvent(kAttackHitTimes[i], Anim::kOnAnimAttack);
    platform::AnimationState& state = controller->AddState(name, clip);
    state.speedParameter = Anim::kAttackSpeed;
    state.AddBehaviour<Client::Smb::AttackAnimationNext>();
  }

  controller->AddState(Anim::kDie, Baked(Anim::kDie, 1.6f, false, Fall(true)));
  controller->AddState(Anim::kKnockedDown, Baked(Anim::kKnockedDown, 1.05f, false, Fall(false)));
  AddSuperAttackStates(*controller);
  // Looked up by name, so the idle state must have been added by now.
  controller->defaultState = controller->FindState(Anim::kFightingIdle);
  return controller;
}

namespace {
// Creating this struct runs the whole build and bakes the clips, so it should happen once and be
// shared, not once for each fighter.
struct FighterControllerAsset {
  std::shared_ptr<const platform::AnimationController> asset = BuildFighterAnimatorController();
};
}  // namespace

// The pointer is to a const controller: callers share its states and clips and cannot alter them
// through it.
std::shared_ptr<const platform::AnimationController> FighterAnimatorController() {
  return platform::Local<FighterControllerAsset>().asset;
}

}  // namespace content
