#pragma once
// What the sets' super-attack clips share: a clip made of stances over time with its strike
// events and root travel, and the poses of more than one set (the blows of the attack chain,
// recoils, a daze, a kneel) or of the enemy taking them.
#include <initializer_list>
#include <utility>
#include <vector>

#include "content/fighter_animations.h"
#include "content/stance.h"
#include "platform/animation/animation_controller.h"

namespace content::moves {

inline constexpr float kRight = 1.0f;
inline constexpr float kLeft = -1.0f;

glm::vec3 Dir(float x, float y, float z);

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
  // falls (into "KnockedDown") instead of coming back to guard, so the release, which starts
  // no death of its own, leaves it on the ground. 0: it never does.
  float fallFrom = 0.0f;
};

void Add(platform::AnimationController& controller, const Move& move);

// Off the ground by `lift` metres; keys next to an airborne one are Air(stance, 0) so the
// hips blend in one space.
Stance Air(const Stance& stance, float lift);
// The blow, and the wind-up, of the attack chain's strike `attack`.
Stance Blow(int attack);
Stance Load(int attack);
// Struck in the face or chest: head and chest thrown back, arms flung out, a foot stepping
// back. `strength` 0 to 1; `twist` turns the blow to one side.
Stance Recoil(float strength, float twist = 0.0f);
// Dazed: guard dropped, head lolling to one side.
Stance Dazed(float sway);
// Both fists raised high over the head.
Stance Overhead();
// Both fists driven into the ground, bent deep.
Stance Pound();
// The right arm straight at the enemy, palm open, the left bracing its wrist.
Stance Blast();
// The right arm reaching out high and forward, hand open to grab a throat.
Stance Reach(float extend);
// Down on one knee, a hand on the ground, head low.
Stance Kneel();

// A track of the given keys at the given times.
StanceTrack Keys(std::initializer_list<std::pair<float, Stance>> keys);
// The target's answer to blows at `hits`: a recoil a little after each, alternating sides,
// back to guard half a second after the last.
StanceTrack Flinches(const std::vector<float>& hits, float length, float strength);
// Root keys that step `each` metres back with every hit, `last` with the last one.
std::vector<std::pair<float, float>> KnockedBack(const std::vector<float>& hits, float each, float last, float length);

}  // namespace content::moves
