#pragma once
// The one seeded random source of the game. Same seed, same sequence, on every machine.
#include <glm/vec2.hpp>

#include <cstdint>

namespace platform {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  float Value();                      // [0, 1], both ends included
  int Range(int low, int high);       // [low, high); low when high <= low
  float Range(float low, float high); // [low, high], both ends included
  glm::vec2 InsideUnitCircle();
  // Where the sequence stands (the replay's state hash).
  uint64_t state(int i) const { return _state[i & 1]; }

 private:
  uint64_t _state[2];
};

namespace Random {
float Value();
int Range(int low, int high);
float Range(float low, float high);
glm::vec2 InsideUnitCircle();
RandomSource& Source();
}  // namespace Random

}  // namespace platform
