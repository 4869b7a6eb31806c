#pragma once
// One keyframed motion: per-bone rotation (and optional position) keys, optional root
// motion, a length, a loop flag and named events at clip times.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "platform/object.h"

namespace platform {

struct RotationKey {
  float time = 0.0f;
  glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

struct PositionKey {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

// The keys of one bone, found below the animated object by its name. Bones without position
// keys keep their rest position.
struct BoneTrack {
  std::string bone;
  std::vector<RotationKey> rotations;
  std::vector<PositionKey> positions;
};

// A named message sent to the animated object's components when play crosses `time`.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

class AnimationClip : public Object {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop);

  float length = 1.0f;  // seconds of clip time
  bool loop = false;
  std::vector<BoneTrack> tracks;
  // Root motion: placement of the character in the animated object's own space over the
  // clip. It never poses a bone; the animator hands out its per-step changes.
  std::vector<PositionKey> rootPositions;
  std::vector<RotationKey> rootRotations;
  std::vector<AnimationEvent> events;  // kept sorted by time

  // Authoring helpers. Keys may be added in any order; they are kept sorted by time.
  BoneTrack& Track(const std::string& bone);
  void AddRotationKey(const std::string& bone, float time, const glm::quat& value);
  void AddPositionKey(const std::string& bone, float time, const glm::vec3& value);
  void AddRootPositionKey(float time, const glm::vec3& value);
  void AddRootRotationKey(float time, const glm::quat& value);
  void AddEvent(float time, std::string function);

  bool hasRootMotion() const { return !rootPositions.empty() || !rootRotations.empty(); }

  // Key sampling at a clip time in [0, length]; times outside the keys hold the end keys.
  static glm::quat Sample(const std::vector<RotationKey>& keys, float time);
  static glm::vec3 Sample(const std::vector<PositionKey>& keys, float time);
};

}  // namespace platform
