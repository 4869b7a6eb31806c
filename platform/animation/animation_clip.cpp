/*
 * Builds clips from keys added in any order and samples them at a time. The adding methods insert
 * in time order, and sampling relies on that order for its binary search, so code that fills the
 * key vectors directly must keep them sorted too. Between two keys the value is interpolated;
 * outside them the nearest end key holds.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace platform {

namespace {

template <class Key>
void InsertSorted(std::vector<Key>& keys, Key key) {
  // Finds the first key later than the new one, so keys with equal times stay in the order they
  // were added. Adding time 1 to keys at 0, 1, 2 inserts at index 2.
  auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                             [](float t, const Key& k) { return t < k.time; });
  keys.insert(at, std::move(key));
}

// Index of the last key at or before `time` (0 when `time` is before the first key).
template <class Key>
size_t KeyBefore(const std::vector<Key>& keys, float time) {
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Key& k) { return t < k.time; });
  // Without this return the subtraction below would wrap around for a time before the first key.
  // With keys at 0, 1, 2 and time 1.5, `after` is index 2 and the result is 1.
  if (after == keys.begin()) return 0;
  return static_cast<size_t>(after - keys.begin()) - 1;
}

template <class Key>
float Fraction(const Key& a, const Key& b, float time) {
  float span = b.time - a.time;
  // Two keys may share a time; returning 0 avoids dividing by zero.
  if (span <= 0.0f) return 0.0f;
  return std::clamp((time - a.time) / span, 0.0f, 1.0f);
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float clipLength, bool looping)
    : Object(std::move(name)), length(clipLength), loop(looping) {}

// Returns the bone's track, adding an empty one if there is none. The reference points into
// `tracks`, so adding another bone can invalidate it.
BoneTrack& AnimationClip::Track(const std::string& bone) {
  for (auto& track : tracks)
    if (track.bone == bone) return track;
  tracks.push_back(BoneTrack{bone, {}, {}});
  return tracks.back();
}

void AnimationClip::AddRotationKey(const std::string& bone, float time, const glm::quat& value) {
  InsertSorted(Track(bone).rotations, RotationKey{time, value});
}

void AnimationClip::AddPositionKey(const std::string& bone, float time, const glm::vec3& value) {
  InsertSorted(Track(bone).positions, PositionKey{time, value});
}

void AnimationClip::AddRootPositionKey(float time, const glm::vec3& value) {
  InsertSorted(rootPositions, PositionKey{time, value});
}

void AnimationClip::AddRootRotationKey(float time, const glm::quat& value) {
  InsertSorted(rootRotations, RotationKey{time, value});
}

void AnimationClip::AddEvent(float time, std::string function) {
  InsertSorted(events, AnimationEvent{time, std::move(function)});
}

glm::quat AnimationClip::Sample(const std::vector<RotationKey>& keys, float time) {
  if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  size_t i = KeyBefore(keys, time);
  // Covers both ends: before the first key the index is 0 and that key is returned, and at or
  // after the last there is no next key to blend with.
  if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
  // Keys at 1 and 3 sampled at 1.5 give a fraction of 0.25, a quarter of the turn from the first
  // to the second.
  return glm::slerp(keys[i].value, keys[i + 1].value, Fraction(keys[i], keys[i + 1], time));
}

glm::vec3 AnimationClip::Sample(const std::vector<PositionKey>& keys, float time) {
  if (keys.empty()) return glm::vec3(0.0f);
  size_t i = KeyBefore(keys, time);
  if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
  return glm::mix(keys[i].value, keys[i + 1].value, Fraction(keys[i], keys[i + 1], time));
}

}  // namespace platform
