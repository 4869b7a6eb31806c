// Cost of the engine's frame loop, of loading a level scene, of making objects and of copying
// and reading the weak handles to them, headless.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/game_content.h"
#include "tools/engine_host.h"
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
  tools::EngineHost engine(Headless());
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
  tools::EngineHost engine(Headless());
  content::RegisterScenes(engine);
  engine.OpenSceneNow(content::kFirstScene);
  engine.RunFrames(70);
  for (auto _ : state) engine.OpenSceneNow("Level1");
}
BENCHMARK(LevelSceneLoad)->Unit(benchmark::kMicrosecond);

// A plain object made and dropped: what every asset copy, variable and component pays.
void ObjectMakeAndDrop(benchmark::State& state) {
  for (auto _ : state) {
    platform::Object object;
    benchmark::DoNotOptimize(&object);
  }
}
BENCHMARK(ObjectMakeAndDrop);

// A scene object with one component made, destroyed and gone at the end of a frame, 100 a frame.
void SceneObjectsMadeAndDestroyed(benchmark::State& state) {
  tools::EngineHost engine(Headless());
  std::vector<platform::SceneObject*> made;
  made.reserve(100);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      platform::SceneObject* object = platform::CreateObject("made");
      object->Attach<Idle>();
      made.push_back(object);
    }
    for (platform::SceneObject* object : made) platform::Destroy(object);
    made.clear();
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(SceneObjectsMadeAndDestroyed)->Unit(benchmark::kMicrosecond);

// 1000 handles copied into kept room and dropped again, and read: half of them to objects gone.
struct Handles {
  Handles() {
    for (int i = 0; i < 1000; ++i) {
      objects.push_back(std::make_unique<platform::Object>());
      handles.emplace_back(objects.back().get());
    }
    for (size_t i = 0; i < objects.size(); i += 2) objects[i].reset();
    copies.reserve(handles.size());
  }
  std::vector<std::unique_ptr<platform::Object>> objects;
  std::vector<platform::Ref<platform::Object>> handles;
  std::vector<platform::Ref<platform::Object>> copies;
};

void HandleCopies(benchmark::State& state) {
  Handles h;
  for (auto _ : state) {
    for (const auto& handle : h.handles) h.copies.push_back(handle);
    benchmark::DoNotOptimize(h.copies.data());
    benchmark::ClobberMemory();
    h.copies.clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(h.handles.size()));
}
BENCHMARK(HandleCopies);

void HandleReads(benchmark::State& state) {
  Handles h;
  for (auto _ : state) {
    int alive = 0;
    for (const auto& handle : h.handles) alive += handle ? 1 : 0;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(h.handles.size()));
}
BENCHMARK(HandleReads);

}  // namespace

BENCHMARK_MAIN();
