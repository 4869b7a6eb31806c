/*
 * Produces a repeatable random sequence from two words of state. Every draw goes through NextU32
 * and advances that state, so the number and order of calls decide all later results. The free
 * functions share the engine's source.
 */
#include "platform/random.h"

#include <cmath>

#include "platform/engine_calls.h"

namespace platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
  // SplitMix advances the seed by reference, so the two words differ and cannot both be zero, a
  // state the generator would never leave.
  _state[0] = SplitMix(seed);
  _state[1] = SplitMix(seed);
}

// xorshift128+: small, fast and identical everywhere.
uint32_t RandomSource::NextU32() {
  uint64_t s1 = _state[0];
  const uint64_t s0 = _state[1];
  _state[0] = s0;
  s1 ^= s1 << 23;
  _state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<uint32_t>((_state[1] + s0) >> 32);
}

float RandomSource::Value() {
  // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

int RandomSource::Range(int low, int high) {
  // An empty range returns without using up a draw.
  if (high <= low) return low;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  // Scales the draw by multiplying: for Range(10, 15), a draw of 2^31 gives 2^31 * 5 >> 32 = 2,
  // hence 12.
  return static_cast<int>(low + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float RandomSource::Range(float low, float high) { return low + (high - low) * Value(); }

glm::vec2 RandomSource::InsideUnitCircle() {
  float angle = Value() * 6.2831853f;
  // The square root spreads points evenly over the area; a plain radius would crowd them at the
  // centre.
  float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

namespace Random {
RandomSource& Source() { return EngineRandom(); }
float Value() { return Source().Value(); }
int Range(int low, int high) { return Source().Range(low, high); }
float Range(float low, float high) { return Source().Range(low, high); }
glm::vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
}  // namespace Random

}  // namespace platform
