/*
 * Turns authored whole-body stances into local bone rotations and a hips position, and samples
 * them into animation clips. A StanceTrack finds the two keys around a time and blends them with
 * Mix; Resolve converts a stance for the rig, and BakeClip calls it for each sample of the
 * function it is given. Torso joints stay degree angles until Turn makes quaternions of them, and
 * limbs stay directions until AimLimb does.
 */
#include "content/stance.h"

#include <algorithm>
#include <cmath>

#include "content/hero_rig.h"
#include "platform/scene_object.h"

namespace content {

namespace {

using platform::HumanBone;
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

size_t Index(HumanBone bone) { return static_cast<size_t>(bone); }

// Blends along a straight line between unit vectors, then restores unit length. Opposite
// directions cancel out: down to up at t = 0.5 gives a zero vector, so the result is then b.
glm::vec3 MixDirection(const glm::vec3& a, const glm::vec3& b, float t) {
  glm::vec3 mixed = glm::mix(glm::normalize(a), glm::normalize(b), t);
  return glm::length(mixed) > 1e-4f ? glm::normalize(mixed) : glm::normalize(b);
}

struct LimbBones {
  glm::quat upper;
  glm::quat lower;
};

// The upper segment turns from hanging down to its direction; the lower bends from there.
LimbBones AimLimb(const glm::vec3& upper, const glm::vec3& lower) {
  LimbBones bones;
  bones.upper = platform::RotationBetween(kDown, upper);
  // Both directions come in the same frame, so the upper turn is undone to get the bend relative
  // to the parent bone. If both point straight ahead, the lower gets no turn.
  bones.lower = platform::RotationBetween(kDown, glm::inverse(bones.upper) * glm::normalize(lower));
  return bones;
}

float YawOf(const glm::quat& rotation) {
  glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  return std::atan2(forward.x, forward.z);
}

float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

glm::vec3 Limb(float forward, float out, float side) {
  float f = glm::radians(forward);
  float o = glm::radians(out);
  return glm::vec3(side * std::sin(o), -std::cos(o) * std::cos(f), std::cos(o) * std::sin(f));
}

std::pair<glm::vec3, glm::vec3> LegReach(const glm::vec3& ankleFromHip) {
  const float upper = HeroRig::kUpperLeg;
  const float lower = HeroRig::kLowerLeg;
  // The lower bound keeps the division below away from zero; the upper one keeps the target just
  // inside full reach, so the triangle of thigh, shin and distance can close.
  float distance = std::clamp(glm::length(ankleFromHip), 0.2f, (upper + lower) * 0.999f);
  glm::vec3 toward = glm::length(ankleFromHip) > 1e-4f ? glm::normalize(ankleFromHip) : kDown;
  glm::vec3 front = glm::vec3(0, 0, 1) - toward * toward.z;
  front = glm::length(front) > 1e-4f ? glm::normalize(front) : glm::vec3(0, 0, 1);
  // Law of cosines for the angle at the hip: with thigh, shin and distance all equal the cosine is
  // 0.5, so the thigh points 60 degrees in front of the line to the ankle.
  float cosine = std::clamp((upper * upper + distance * distance - lower * lower) / (2.0f * upper * distance), -1.0f, 1.0f);
  float sine = std::sqrt(1.0f - cosine * cosine);
  glm::vec3 thigh = toward * cosine + front * sine;
  glm::vec3 shin = glm::normalize(toward * distance - thigh * upper);
  return {thigh, shin};
}

// Applied right to left: tilt, then lean, then heading, so the lean follows the way the joint
// faces. A lean of 30 with a heading of 90 tips towards +x, not +z.
glm::quat Turn(const glm::vec3& degrees) {
  return glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
}

// Angles blend as plain numbers, so 350 to 10 passes through 180, not across 0. The flags can't
// blend and switch over at t = 0.5, which already takes b's.
Stance Mix(const Stance& a, const Stance& b, float t) {
  Stance s;
  s.hips = glm::mix(a.hips, b.hips, t);
  s.hipsTurn = glm::mix(a.hipsTurn, b.hipsTurn, t);
  s.spine = glm::mix(a.spine, b.spine, t);
  s.chest = glm::mix(a.chest, b.chest, t);
  s.neck = glm::mix(a.neck, b.neck, t);
  s.head = glm::mix(a.head, b.head, t);
  s.leftUpperArm = MixDirection(a.leftUpperArm, b.leftUpperArm, t);
  s.leftLowerArm = MixDirection(a.leftLowerArm, b.leftLowerArm, t);
  s.rightUpperArm = MixDirection(a.rightUpperArm, b.rightUpperArm, t);
  s.rightLowerArm = MixDirection(a.rightLowerArm, b.rightLowerArm, t);
  s.leftUpperLeg = MixDirection(a.leftUpperLeg, b.leftUpperLeg, t);
  s.leftLowerLeg = MixDirection(a.leftLowerLeg, b.leftLowerLeg, t);
  s.rightUpperLeg = MixDirection(a.rightUpperLeg, b.rightUpperLeg, t);
  s.rightLowerLeg = MixDirection(a.rightLowerLeg, b.rightLowerLeg, t);
  s.leftHand = glm::mix(a.leftHand, b.leftHand, t);
  s.rightHand = glm::mix(a.rightHand, b.rightHand, t);
  s.leftToe = glm::mix(a.leftToe, b.leftToe, t);
  s.rightToe = glm::mix(a.rightToe, b.rightToe, t);
  s.planted = t < 0.5f ? a.planted : b.planted;
  s.levelFeet = t < 0.5f ? a.levelFeet : b.levelFeet;
  return s;
}

BonePose Resolve(const Stance& s) {
  BonePose pose;
  auto& r = pose.rotations;
  glm::quat hips = Turn(s.hipsTurn);
  r[Index(HumanBone::Hips)] = hips;
  r[Index(HumanBone::Spine)] = Turn(s.spine);
  r[Index(HumanBone::Chest)] = Turn(s.chest);
  r[Index(HumanBone::Neck)] = Turn(s.neck);
  r[Index(HumanBone::Head)] = Turn(s.head);

  LimbBones leftArm = AimLimb(s.leftUpperArm, s.leftLowerArm);
  LimbBones rightArm = AimLimb(s.rightUpperArm, s.rightLowerArm);
  r[Index(HumanBone::LeftUpperArm)] = leftArm.upper;
  r[Index(HumanBone::LeftLowerArm)] = leftArm.lower;
  r[Index(HumanBone::LeftHand)] = Turn(s.leftHand);
  r[Index(HumanBone::RightUpperArm)] = rightArm.upper;
  r[Index(HumanBone::RightLowerArm)] = rightArm.lower;
  r[Index(HumanBone::RightHand)] = Turn(s.rightHand);

  LimbBones leftLeg = AimLimb(s.leftUpperLeg, s.leftLowerLeg);
  LimbBones rightLeg = AimLimb(s.rightUpperLeg, s.rightLowerLeg);
  r[Index(HumanBone::LeftUpperLeg)] = leftLeg.upper;
  r[Index(HumanBone::LeftLowerLeg)] = leftLeg.lower;
  r[Index(HumanBone::RightUpperLeg)] = rightLeg.upper;
  r[Index(HumanBone::RightLowerLeg)] = rightLeg.lower;

  glm::quat leftToe = Turn(glm::vec3(s.leftToe, 0, 0));
  glm::quat rightToe = Turn(glm::vec3(s.rightToe, 0, 0));
  if (s.levelFeet) {
    glm::quat yaw = glm::angleAxis(YawOf(hips), glm::vec3(0, 1, 0));
    // Undoes the whole chain above the foot, so hips, thigh, shin and foot together come to yaw
    // times toe tip. The foot keeps the hips' heading but none of their lean.
    leftToe = glm::inverse(hips * leftLeg.upper * leftLeg.lower) * yaw * leftToe;
    rightToe = glm::inverse(hips * rightLeg.upper * rightLeg.lower) * yaw * rightToe;
  }
  r[Index(HumanBone::LeftFoot)] = leftToe;
  r[Index(HumanBone::RightFoot)] = rightToe;

  glm::vec3 hipsPosition = glm::vec3(0.0f, HeroRig::kHipsHeight, 0.0f) + s.hips;
  if (!s.planted) {
    pose.hipsPosition = hipsPosition;
    return pose;
  }

  // Where the ankles are with the hips at rest height; the lower one goes onto the ground.
  glm::vec3 leftHip(-HeroRig::kHip.x, HeroRig::kHip.y, HeroRig::kHip.z);
  glm::vec3 leftAnkle = hips * (leftHip + glm::normalize(s.leftUpperLeg) * HeroRig::kUpperLeg +
                                glm::normalize(s.leftLowerLeg) * HeroRig::kLowerLeg);
  glm::vec3 rightAnkle = hips * (HeroRig::kHip + glm::normalize(s.rightUpperLeg) * HeroRig::kUpperLeg +
                                 glm::normalize(s.rightLowerLeg) * HeroRig::kLowerLeg);
  float lowest = std::min(leftAnkle.y, rightAnkle.y) + HeroRig::kHipsHeight;
  // If the lower ankle would hang 0.05 above its resting height, the hips drop by 0.05. The
  // authored y offset goes on afterwards, so 0.1 there lifts that ankle by 0.1.
  hipsPosition.y = HeroRig::kHipsHeight + (HeroRig::kAnkleHeight - lowest) + s.hips.y;
  pose.hipsPosition = hipsPosition;
  return pose;
}

Stance Unplanted(const Stance& stance) {
  Stance s = stance;
  // Resolve adds the rest height back to an unplanted stance, so taking it off here gives the copy
  // the same hips position.
  s.hips = Resolve(stance).hipsPosition - glm::vec3(0.0f, HeroRig::kHipsHeight, 0.0f);
  s.planted = false;
  return s;
}

StanceTrack& StanceTrack::Key(float time, const Stance& stance) {
  _keys.emplace_back(time, stance);
  // At needs ascending times. The sort is stable, so two keys at one time keep the order they were
  // added and make a hard cut: that exact time gives the first, later times start from the second.
  std::stable_sort(_keys.begin(), _keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return *this;
}

Stance StanceTrack::At(float time) const {
  if (_keys.empty()) return Stance{};
  if (time <= _keys.front().first) return _keys.front().second;
  for (size_t i = 0; i + 1 < _keys.size(); ++i) {
    float a = _keys[i].first;
    float b = _keys[i + 1].first;
    if (time > b) continue;
    float t = b > a ? (time - a) / (b - a) : 1.0f;
    return Mix(_keys[i].second, _keys[i + 1].second, Ease(t));
  }
  return _keys.back().second;
}

std::shared_ptr<platform::AnimationClip> BakeClip(const std::string& name, float length, bool loop,
                                                  const std::function<Stance(float)>& stanceAt) {
  auto clip = std::make_shared<platform::AnimationClip>(name, length, loop);
  // These are steps, not keys: the loop below includes both ends, so 0.5 seconds makes 15 steps
  // and 16 keys. Even a zero length gets two steps.
  int samples = std::max(2, static_cast<int>(std::ceil(length * 30.0f)));
  // Creates the tracks in bone order up front, because the sampling loop finds each one by its
  // bone number.
  for (int b = 0; b < platform::kHumanBoneCount; ++b) clip->Track(platform::DefaultBoneName(static_cast<HumanBone>(b)));
  for (int i = 0; i <= samples; ++i) {
    float time = length * static_cast<float>(i) / static_cast<float>(samples);
    BonePose pose = Resolve(stanceAt(time));
    for (int b = 0; b < platform::kHumanBoneCount; ++b) {
      clip->tracks[static_cast<size_t>(b)].rotations.push_back({time, pose.rotations[static_cast<size_t>(b)]});
    }
    clip->tracks[Index(HumanBone::Hips)].positions.push_back({time, pose.hipsPosition});
  }
  return clip;
}

}  // namespace content
