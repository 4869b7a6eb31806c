/*
 * Turns timed poses into the clips of the super attacks and registers them as animation states.
 * Several poses start from the guard stance and overwrite some joints; Keys and Flinches string
 * poses into a track, and KnockedBack lists the positions that go with it. Add bakes such a Move
 * into a clip with attack events and root motion, and can attach a hook that makes a beaten
 * fighter fall.
 */
#include "content/hero_sets/set_moves.h"

#include <algorithm>

#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/fighter_names.h"
#include "platform/animation/animator.h"

namespace content::moves {

glm::vec3 Dir(float x, float y, float z) { return glm::normalize(glm::vec3(x, y, z)); }

namespace {

// On the clip a super attack leaves its target in: once the blows have beaten the fighter,
// the clip ends in the fall.
class FallWhenBeaten : public platform::StateHook {
 public:
  float from = 0.8f;

  void OnStateStep(platform::Animator& animator, const platform::PlaybackState& state, int) override {
    // Acts only late in this state, while it is current and not blending. The CrossFade below
    // starts a blend, so later steps stop here instead of starting the fall again.
    if (state.progress < from || animator.IsInTransition(0) || !animator.CurrentState(0).Is(state.name)) return;
    if (!_life) _life = animator.sceneObject()->FindComponentUpward<Client::Characters::ILife>();
    if (_life && !_life->isAlive()) animator.CrossFade(Client::Anim::kKnockedDown, kFallBlend);
  }

 private:
  static constexpr float kFallBlend = 0.3f;
  Client::Characters::ILife* _life = nullptr;  // the fighter the animator belongs to
};

}  // namespace

void Add(platform::AnimationController& controller, const Move& move) {
  auto clip = BakeClip(move.name, move.length, move.loop, [&move](float t) { return move.track.At(t); });
  for (float time : move.strikes) clip->AddEvent(time, Client::Anim::kOnAnimAttack);
  for (const auto& [time, forward] : move.travel) clip->AddRootPositionKey(time, glm::vec3(0.0f, 0.0f, forward));
  platform::AnimationState& state = controller.AddState(move.name, clip);
  // With fallFrom at zero no hook is attached, and the fighter stays up through the clip even when
  // beaten.
  if (move.fallFrom > 0.0f) state.AddBehaviour<FallWhenBeaten>().from = move.fallFrom;
}

Stance Air(const Stance& stance, float lift) {
  Stance s = Unplanted(stance);
  s.hips.y += lift;
  return s;
}

// Freezes an attack at the moment it lands; attack has to be a valid index into kAttackHitTimes.
Stance Blow(int attack) { return AttackTrack(attack).At(kAttackHitTimes[attack]); }
Stance Load(int attack) { return AttackTrack(attack).At(0.2f); }

// Strength scales the throw back and the opening of the arms; twist turns and tilts the upper
// body. Recoil(1, 0.5) gives head {-30, -2, 5}, chest {-16, 14, 0} and spine {-10, 0, 0}.
Stance Recoil(float strength, float twist) {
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

// Starts from a plain Stance, not the guard. Sway enters only spine, chest and head, so -1 and 1
// lean to opposite sides over still legs.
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

Stance Reach(float extend) {
  Stance s = Guard();
  s.spine = {8 + 6 * extend, 0, 0};
  s.chest = {0, -8 * extend, 0};
  s.rightUpperArm = Limb(60 + 45 * extend, 10, kRight);
  s.rightLowerArm = Limb(80 + 30 * extend, 4, kRight);
  s.rightHand = {-30 * extend, 0, 0};
  return s;
}

// Spine and head are replaced, so of Dazed's 0.3 sway only the chest's turn of 1.8 remains.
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

StanceTrack Keys(std::initializer_list<std::pair<float, Stance>> keys) {
  StanceTrack track;
  for (const auto& [time, stance] : keys) track.Key(time, stance);
  return track;
}

// The hits must not be empty, since the last one is read below, and need more than 0.1 s between
// them to keep the keys in order: each adds a slight recoil after 0.02 s and the full one after
// 0.12 s, twisting to alternate sides.
StanceTrack Flinches(const std::vector<float>& hits, float length, float strength) {
  StanceTrack track;
  track.Key(0.0f, Guard());
  float side = 1.0f;
  for (float hit : hits) {
    track.Key(hit + 0.02f, Recoil(0.15f, 0.0f));
    track.Key(hit + 0.12f, Recoil(strength, 0.5f * side));
    side = -side;
  }
  // On guard 0.5 s after the last hit, but not past the end: a last hit at 2.05 s in a clip of 2.5
  // s gives 2.5, not 2.55.
  track.Key(std::min(length, hits.back() + 0.5f), Guard());
  track.Key(length, Guard());
  return track;
}

std::vector<std::pair<float, float>> KnockedBack(const std::vector<float>& hits, float each, float last, float length) {
  std::vector<std::pair<float, float>> travel{{0.0f, 0.0f}};
  float back = 0.0f;
  for (size_t i = 0; i < hits.size(); ++i) {
    travel.push_back({hits[i], back});
    // The final hit pushes by last, the others by each; back keeps the running sum, so the pushes
    // add up.
    back -= i + 1 == hits.size() ? last : each;
    travel.push_back({hits[i] + 0.2f, back});
  }
  travel.push_back({length, back});
  return travel;
}

}  // namespace content::moves
