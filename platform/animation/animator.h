#pragma once
// Plays an animation controller asset on the bones below its object: cross-fades between
// named states, parameters, events, root motion and behaviours of states. Stepped once per
// frame in the engine's Animation phase with game time.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_controller.h"
#include "platform/animation/state_hook.h"
#include "platform/component.h"
#include "platform/implementers.h"

namespace platform {

class AnimationSystem;

enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightFoot) + 1;

// The bone object name a rig uses for each human bone unless configured otherwise ("RightHand").
const char* DefaultBoneName(HumanBone bone);

// Components on the animated object that take its root motion while the animator applies it.
class IRootMotionListener {
 public:
  virtual ~IRootMotionListener() = default;
  // `deltaPosition` is in world space; `deltaRotation` is the turn relative to the animated
  // object's current rotation (apply it as rotation * deltaRotation).
  virtual void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) = 0;
};

class Animator : public Component {
 public:
  Animator();

  // Configured.
  bool followRootMotion = false;  // off: root motion is dropped and nothing moves the character
  float speed = 1.0f;            // multiplies every state's playback and every cross-fade
  std::array<std::string, kHumanBoneCount> boneNames;

  const std::shared_ptr<const AnimationController>& controller() const { return _controller; }
  // Takes the asset; its default state starts and parameters reset to the asset's defaults
  // when the animator is next used (bones are bound then, so set it before or after them).
  void setController(std::shared_ptr<const AnimationController> controller);

  // Blends from the current pose to `stateName` over `duration` seconds, playing it from
  // `startTime` seconds into its clip (an event at that time fires on the first step).
  // Until the blend ends the old state stays the current one. A blend into the state that a
  // running blend already targets is ignored; a zero duration switches at once.
  void CrossFade(std::string_view stateName, float duration, float startTime = 0.0f);
  void Play(std::string_view stateName) { CrossFade(stateName, 0.0f); }

  // Only layer 0 exists; other layers read as empty.
  bool IsInTransition(int layerIndex) const;
  PlaybackState CurrentState(int layerIndex) const;
  PlaybackState NextState(int layerIndex) const;
  // Weight of the next state in the running blend, 0 to 1 (0 when none runs).
  float transitionWeight() const;

  // Parameters by name. Unknown names (or the wrong kind) log a warning; reads then give 0.
  void SetFloatParameter(std::string_view parameterName, float value);
  float floatParameter(std::string_view parameterName) const;
  void SetIntParameter(std::string_view parameterName, int value);
  int intParameter(std::string_view parameterName) const;

  // A bone below the animated object, or null when the rig has none of that name.
  SceneObject* GetBone(HumanBone bone) const;
  SceneObject* FindBone(std::string_view boneName) const;
  // Where the animated character stands: the world position of the animated object.
  glm::vec3 rootPosition() const;

  // Advances play by `deltaTime` seconds: state times, blend, root motion, pose, events,
  // then the states' behaviours. The animation system calls it every frame.
  void Step(float deltaTime);
  // Where no frame is drawn, the bones take their pose only when something asks where they
  // are: this brings them up to date (nothing to do where frames are drawn).
  void PoseBones();
  // Binds the asset's tracks to the bones again (after bones were added or renamed).
  void Rebind();

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  struct BoundBone {
    std::string name;
    Ref<SceneObject> object;
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restPosition{0.0f};
    bool animatesPosition = false;
  };
  struct StateBinding {
    std::vector<int> trackBones;  // bone slot of each track of the clip, -1 when missing
    int speedParameter = -1;
    std::vector<std::unique_ptr<StateHook>> behaviours;
  };
  struct PlayingState {
    int state = -1;
    double time = 0.0;  // seconds of clip time played, loops included
  };
  struct ParameterValue {
    float floatValue = 0.0f;
    int intValue = 0;
  };
  struct RootDelta {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void EnsureBound();
  int BoneSlot(const std::string& boneName);
  int ParameterIndex(std::string_view parameterName, AnimationParameterType type, const char* operation) const;
  float StateSpeed(int state) const;
  PlaybackState InfoOf(const PlayingState& playing) const;
  RootDelta Advance(PlayingState& playing, float deltaTime);
  void CollectEvents(const AnimationClip& clip, double from, double to);
  void EvaluatePose(const PlayingState& playing, std::vector<glm::quat>& rotations,
                    std::vector<glm::vec3>& positions) const;
  void ApplyPose();
  void SnapshotPose();
  void HandOutRootMotion(const RootDelta& delta);
  void FireEvents();
  void RunBehaviours();

  std::shared_ptr<const AnimationController> _controller;
  bool _bound = false;
  int _bindCount = 0;
  std::vector<BoundBone> _bones;
  std::vector<StateBinding> _states;
  std::vector<ParameterValue> _parameters;

  PlayingState _current;
  PlayingState _next;
  bool _inTransition = false;
  float _transitionTime = 0.0f;
  float _transitionDuration = 0.0f;
  bool _poseDue = false;  // a step ran since the bones last took their pose
  bool _sourceFrozen = false;  // a blend was cut short: blend out of the pose shown then

  std::vector<glm::quat> _rotationsA, _rotationsB;
  std::vector<glm::vec3> _positionsA, _positionsB;
  std::vector<const std::string*> _pendingEvents;
  Implementers<IRootMotionListener> _rootMotionListeners;

  AnimationSystem* _system = nullptr;
};

}  // namespace platform
