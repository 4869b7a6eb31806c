// Cost of the engine's frame loop and of loading a level scene, headless.
#include <benchmark/benchmark.h>

#include "content/game_content.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

class Idle : public platform::Component {
 protected:
  void Update() override {}
};

platform::EngineConfig Headless() {
  platform::EngineConfig config;
  config.persistSettings = false;
  return config;
}

void HeadlessFrameWithIdleComponents(benchmark::State& state) {
  platform::Engine engine(Headless());
  {
    platform::BuildScope build;
    for (int i = 0; i < state.range(0); ++i) platform::CreateObject("idle")->Attach<Idle>();
  }
  engine.Step();
  for (auto _ : state) engine.Step();
}
BENCHMARK(HeadlessFrameWithIdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LevelSceneLoad(benchmark::State& state) {
  platform::Log::SetPrintLevel(platform::LogLevel::Warning);
  platform::Engine engine(Headless());
  content::RegisterScenes(engine);
  engine.OpenSceneNow(content::kFirstScene);
  engine.RunFrames(70);
  for (auto _ : state) engine.OpenSceneNow("Level1");
}
BENCHMARK(LevelSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
