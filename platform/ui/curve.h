#pragma once
// A keyframed float curve: cubic Hermite segments between keys, each key with its own
// incoming and outgoing slope (value per unit of time). Before the first key it holds the
// first value, after the last key the last value. An infinite slope on either side of a
// segment makes it a step (it holds the value of the segment's first key).
#include <initializer_list>
#include <vector>

namespace platform::ui {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends, S-shaped between.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  // Keeps the keys in time order; a key at the time of an existing one goes after it.
  void AddKey(const Keyframe& key);
  int keyCount() const { return static_cast<int>(_keys.size()); }
  const Keyframe& key(int index) const { return _keys[index]; }

  // 0 for a curve with no keys.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace platform::ui
