// Cost of one headless battle frame of the "Battle" scene (both fighters with their motion
// controllers, animation, strikes, overlays, effects and camera points) while the hero taps
// four times a second, and the heap allocations of steady frames, counted with a replaced
// global operator new and split into frames with and without a strike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "allocation_counter.h"
#include "running_battle.h"

namespace {

using namespace Client::Characters;

void BattleFrame(benchmark::State& state) {
  bench::RunningBattle battle(bench::RunningBattle::Gauge::NeverFull);
  for (auto _ : state) battle.engine.Step();
  if (battle.hero->state() != PlayerCharacter::State::Battle) state.SkipWithError("the fight ended");
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

// Allocations per frame, over frames with no strike and frames with one.
void BattleFrameAllocations(benchmark::State& state) {
  bench::RunningBattle battle(bench::RunningBattle::Gauge::NeverFull);
  long long quietFrames = 0, quietAllocations = 0, quietMost = 0;
  long long hitFrames = 0, hitAllocations = 0;
  for (auto _ : state) {
    long long strikes = battle.strikes;
    long long before = bench::AllocationCount();
    battle.engine.Step();
    long long made = bench::AllocationCount() - before;
    if (battle.strikes == strikes) {
      ++quietFrames;
      quietAllocations += made;
      quietMost = std::max(quietMost, made);
    } else {
      ++hitFrames;
      hitAllocations += made;
    }
  }
  state.counters["quiet_frames"] = static_cast<double>(quietFrames);
  state.counters["allocs_per_quiet_frame"] = quietFrames ? static_cast<double>(quietAllocations) / quietFrames : 0.0;
  state.counters["most_allocs_in_a_quiet_frame"] = static_cast<double>(quietMost);
  state.counters["allocs_per_strike_frame"] = hitFrames ? static_cast<double>(hitAllocations) / hitFrames : 0.0;
}
BENCHMARK(BattleFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
