// Frame cost of the gallery drawn offscreen at the phone's 540 x 960 (simulation, drawing and
// waiting for the GPU), with the draw calls of a frame; and the gallery's headless step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "content/game_content.h"
#include "samples/gallery_scene.h"
#include "samples/samples.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace {

platform::EngineConfig Config() {
  platform::EngineConfig config;
  config.persistSettings = false;
  config.seed = 1;
  return config;
}

// Takes the list by value because sorting reorders it and the caller asks for several percentiles
// of the same samples. The result is the sample nearest to the rank, never an interpolation: with
// 300 values, p = 0.95 gives 0.95 * 299 + 0.5 = 284.55, so index 284, and p = 0.5 gives index 150,
// the upper of the two middle ones. Needs at least one value.
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void GalleryFrameOffscreen(benchmark::State& state) {
  platform::Log::SetPrintLevel(platform::LogLevel::Warning);
  // The last argument 0 keeps a driver already set in the environment; it has to be set before the
  // window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::WindowConfig windowConfig;
  windowConfig.width = 540;
  windowConfig.height = 960;
  windowConfig.offscreen = true;
  std::string error;
  auto window = platform::Window::Open(windowConfig, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Made after the window and declared later, so it is destroyed before the window.
  auto renderer = platform::CreateGlRenderer();
  tools::EngineHost engine(Config());
  content::RegisterScenes(engine);
  samples::RegisterScenes(engine);
  engine.OpenSceneNow(samples::kGalleryScene);
  glm::ivec2 size = window->drawableSize();
  platform::Screen::SetSize(size);
  // The warm-up and the timed loop share this one sequence.
  auto frame = [&] {
    engine.Step();
    renderer->RenderFrame(engine, size);
    renderer->Finish();
    window->Present();
  };
  for (int i = 0; i < 60; ++i) frame();  // past the camera blend, particles flying

  std::vector<double> milliseconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame();
    // The elapsed time is computed before push_back runs, so growth of the vector stays out of the
    // sample.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // These counters are read once, after the loop, so they are not averages over the iterations.
  state.counters["median_ms"] = Percentile(milliseconds, 0.5);
  state.counters["p95_ms"] = Percentile(milliseconds, 0.95);
  state.counters["draw_calls"] = renderer->stats().drawCalls;
  state.counters["triangles"] = renderer->stats().triangles;
  state.counters["static_reused"] = renderer->stats().staticBatchesReused;
}
BENCHMARK(GalleryFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(300);

void GalleryStepHeadless(benchmark::State& state) {
  platform::Log::SetPrintLevel(platform::LogLevel::Warning);
  tools::EngineHost engine(Config());
  content::RegisterScenes(engine);
  samples::RegisterScenes(engine);
  engine.OpenSceneNow(samples::kGalleryScene);
  // The same 60 frames as the drawn benchmark's warm-up, so both start timing at the same point of
  // the scene.
  engine.RunFrames(60);
  for (auto _ : state) engine.Step();
}
BENCHMARK(GalleryStepHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
