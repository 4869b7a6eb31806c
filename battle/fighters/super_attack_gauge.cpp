/*
 * Measures energy against a full mark that Max keeps at 1 or more, so Fill and IsFull agree on any
 * configured value.
 */
#include "battle/fighters/super_attack_gauge.h"

#include <algorithm>
#include <string>

#include "platform/engine_calls.h"
#include "platform/log.h"

namespace Client::Characters::SuperAttackGauge {

namespace {
struct Warned {
  bool done = false;
};
}  // namespace

int Max(int configuredMax) {
  if (configuredMax >= 1) return configuredMax;
  bool& warned = platform::Local<Warned>().done;
  if (!warned) {
    warned = true;
    platform::Log::Warning("SuperAttackGauge.Max(BelowOne, Max=" + std::to_string(configuredMax) + "; counted as 1)");
  }
  return 1;
}

float Fill(int energy, int configuredMax) {
  // Energy 3 of 4 gives 0.75; with a configured 0 the mark is 1, and the quotient 3 is clamped to
  // 1.
  return std::clamp(static_cast<float>(energy) / static_cast<float>(Max(configuredMax)), 0.0f, 1.0f);
}

bool IsFull(int energy, int configuredMax) { return energy == Max(configuredMax); }

}  // namespace Client::Characters::SuperAttackGauge
