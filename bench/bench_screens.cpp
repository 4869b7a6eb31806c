// The game's stand-alone screens (content/screens): heap allocations per frame once a screen
// has had its first second (headless), and the leaderboard's frame drawn at 540 x 960 on the GL
// renderer. The leaderboard climbs 120 places; the reward screen pays 99 in 8 coins at 0.5 s,
// which land between 1.5 s and 1.7 s, inside the counted frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "allocation_counter.h"
#include "content/screens/screens_scenes.h"
#include "windowed_game.h"

namespace {

constexpr std::array<const char*, 4> kScenes = {content::kScreensRatingScene, content::kScreensCoinsScene,
                                                content::kScreensRevealScene, content::kScreensItemScene};

// Arg: index into kScenes. Frames 61 to 300 of a fresh scene, one iteration each.
void ScreenAllocationsPerFrame(benchmark::State& state) {
  const char* scene = kScenes[static_cast<size_t>(state.range(0))];
  state.SetLabel(scene);
  long long total = 0, worst = 0, framesWithAllocations = 0;
  int frames = 0;
  for (auto _ : state) {
    platform::EngineConfig config;
    config.persistSettings = false;
    config.seed = 1;
    tools::EngineHost engine(config);
    platform::Log::SetPrintLevel(platform::LogLevel::Warning);
    platform::Screen::SetSize({540, 960});
    content::RegisterScenes(engine);
    engine.OpenSceneNow(scene);
    engine.RunFrames(60);
    for (int frame = 0; frame < 240; ++frame, ++frames) {
      long long before = bench::AllocationCount();
      engine.Step();
      long long made = bench::AllocationCount() - before;
      total += made;
      worst = std::max(worst, made);
      if (made > 0) ++framesWithAllocations;
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(total) / frames;
  state.counters["worst_frame"] = static_cast<double>(worst);
  state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations) / state.iterations();
}
BENCHMARK(ScreenAllocationsPerFrame)->DenseRange(0, static_cast<int>(kScenes.size()) - 1)->Iterations(1);

// One leaderboard frame mid-climb, drawn and waited for.
void LeaderboardFrameDrawn(benchmark::State& state) {
  bench::WindowedGame game(content::kScreensRatingScene);
  game.MeasureDrawnFrames(state, 60);
}
BENCHMARK(LeaderboardFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
