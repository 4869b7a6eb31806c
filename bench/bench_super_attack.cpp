// The nine heroes' super attacks in a running battle: the cost of a battle frame while one
// plays, and the heap allocations one super attack makes from its start to the enemy's
// release (counted with a replaced global operator new).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "allocation_counter.h"
#include "running_battle.h"

namespace {

using namespace Client::Characters;

constexpr int kMaxFrames = 60 * 10;

SuperAttackType TypeOf(const benchmark::State& state) { return static_cast<SuperAttackType>(state.range(0)); }
void Name(benchmark::State& state) { state.SetLabel(std::string(ToString(TypeOf(state)))); }

// A frame of the battle while the hero's super attack plays; a new one starts as soon as
// the last has handed back to the battle.
void SuperAttackFrame(benchmark::State& state) {
  bench::RunningBattle battle(bench::RunningBattle::Gauge::NeverFull, TypeOf(state));
  for (auto _ : state) {
    if (!battle.hero->isSuperAttack()) battle.hero->BeginSuperAttack();
    battle.engine.Step();
  }
  Name(state);
}
BENCHMARK(SuperAttackFrame)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// Allocations from the start of one super attack to its release, and those made outside
// the frames of its hits. The goal: none in any frame, the fight's first and second runs
// included (the kind is chosen before the fight, which warms what it needs).
void SuperAttackAllocations(benchmark::State& state) {
  bench::RunningBattle battle(bench::RunningBattle::Gauge::NeverFull, TypeOf(state));
  // Taps mean nothing to a super attack; their hit tests would blur the count.
  battle.engine.scriptedInput()->SetAutoTap(0, {0, 0});
  Client::Health& enemyHealth = *SharedObject::Own(*battle.enemy).GetInternalLink<Client::Health>();
  long long allocations = 0;
  long long hitFrameAllocations = 0;
  long long frames = 0;
  long long firstRun = -1;
  long long secondRun = -1;
  long long mostInAFrame = 0;
  for (auto _ : state) {
    long long before = bench::AllocationCount();
    battle.hero->BeginSuperAttack();
    const SuperAttacks::SuperAttack* attack = battle.hero->superAttack();
    for (int i = 0; i < kMaxFrames && attack && !attack->isComplete(); ++i, ++frames) {
      int health = enemyHealth.current();
      long long frameStart = bench::AllocationCount();
      battle.engine.Step();
      long long made = bench::AllocationCount() - frameStart;
      mostInAFrame = std::max(mostInAFrame, made);
      if (enemyHealth.current() != health) hitFrameAllocations += made;
    }
    allocations += bench::AllocationCount() - before;
    if (firstRun < 0)
      firstRun = bench::AllocationCount() - before;
    else if (secondRun < 0)
      secondRun = bench::AllocationCount() - before;
    state.PauseTiming();
    while (battle.hero->isSuperAttack()) battle.engine.Step();
    state.ResumeTiming();
  }
  double runs = static_cast<double>(state.iterations());
  state.counters["allocs_per_super_attack"] = static_cast<double>(allocations) / runs;
  // Hit frames spawn the floating damage number and play the hit effect, as ordinary strikes do.
  state.counters["allocs_outside_hit_frames"] = static_cast<double>(allocations - hitFrameAllocations) / runs;
  state.counters["frames_per_super_attack"] = static_cast<double>(frames) / runs;
  // The goal: none at all, the fight's first super attack of the kind included.
  state.counters["allocs_first_super_attack"] = static_cast<double>(firstRun);
  state.counters["allocs_second_super_attack"] = static_cast<double>(secondRun);
  state.counters["most_allocs_in_a_frame"] = static_cast<double>(mostInAFrame);
  Name(state);
}
BENCHMARK(SuperAttackAllocations)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
