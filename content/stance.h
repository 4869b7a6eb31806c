#pragma once
// Whole-body poses as the fighters' clips are authored: torso joints as turns, limbs as the
// directions their segments point in, and feet kept on the ground. A stance resolves to the
// local rotations of the hero rig's bones; clips are baked from stances over time.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"

namespace content {

// Turns are degrees: x leans forward (a nod for the head), y turns right, z tilts left.
// Limb directions: arms in the chest's frame, legs in the hips' frame (x right, y up, z forward).
struct Stance {
  glm::vec3 hips{0.0f};      // hips offset from the rest height; for a planted stance, y lifts off the ground
  glm::vec3 hipsTurn{0.0f};
  glm::vec3 spine{0.0f};
  glm::vec3 chest{0.0f};
  glm::vec3 neck{0.0f};
  glm::vec3 head{0.0f};
  glm::vec3 leftUpperArm{0, -1, 0}, leftLowerArm{0, -1, 0};
  glm::vec3 rightUpperArm{0, -1, 0}, rightLowerArm{0, -1, 0};
  glm::vec3 leftUpperLeg{0, -1, 0}, leftLowerLeg{0, -1, 0};
  glm::vec3 rightUpperLeg{0, -1, 0}, rightLowerLeg{0, -1, 0};
  glm::vec3 leftHand{0.0f}, rightHand{0.0f};
  float leftToe = 0.0f;   // degrees the foot tips toe-down from level
  float rightToe = 0.0f;
  // Planted: the hips sit at the height where the lower ankle rests on the ground. Otherwise
  // the hips offset is taken as it is.
  bool planted = true;
  // Feet kept level with the ground (turned with the hips); otherwise they follow the shins.
  bool levelFeet = true;
};

// The direction of a limb that hangs down, swung `forward` degrees to the front and `out`
// degrees away from the body's middle; `side` is +1 for the right limbs, -1 for the left.
glm::vec3 Limb(float forward, float out, float side);
glm::quat Turn(const glm::vec3& degrees);
// The thigh and shin directions (hips' frame) that put the ankle at `ankleFromHip`, an offset
// from the hip joint in the hips' frame, the knee bending to the front. Out of reach, the
// leg points at it straight.
std::pair<glm::vec3, glm::vec3> LegReach(const glm::vec3& ankleFromHip);

Stance Mix(const Stance& a, const Stance& b, float t);

struct BonePose {
  std::array<glm::quat, platform::kHumanBoneCount> rotations;
  glm::vec3 hipsPosition{0.0f};
};
BonePose Resolve(const Stance& stance);
// The same pose with its hips height written out, as an unplanted stance.
Stance Unplanted(const Stance& stance);

// Stances at times, blended with an ease in and out between neighbours.
class StanceTrack {
 public:
  StanceTrack& Key(float time, const Stance& stance);
  Stance At(float time) const;

 private:
  std::vector<std::pair<float, Stance>> _keys;
};

// A clip sampled from `stanceAt` at 30 keys a second, every bone keyed.
std::shared_ptr<platform::AnimationClip> BakeClip(const std::string& name, float length, bool loop,
                                                  const std::function<Stance(float)>& stanceAt);

}  // namespace content
