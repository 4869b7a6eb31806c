#pragma once
// The game in a window for benchmarks: an offscreen window unless a display is there (run
// under xvfb-run for a real one), no vsync, the GL renderer and an engine in one scene.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/art_kit.h"
#include "platform/render/screen.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

struct WindowedGame {
  // `dataDir`: where the game keeps its saves, written as a player's are; none keeps them in
  // memory.
  explicit WindowedGame(const std::string& scene, float renderScale = 1.0f, const std::string& dataDir = "")
      : engine(Config(dataDir)) {
    platform::Log::SetPrintLevel(platform::LogLevel::Warning);
    content::RegisterScenes(engine);
    platform::Window::PrepareDriver();  // before the painting thread, as the game does
    platform::ArtKit::PaintAhead();  // as the game does while its window opens
    platform::WindowConfig windowConfig;
    windowConfig.offscreen = !platform::DisplayAvailable();
    windowConfig.vsync = false;
    if (windowConfig.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window = platform::Window::Open(windowConfig, &error);
    if (!window) return;
    renderer = platform::CreateGlRenderer();
    renderer->SetRenderScale(renderScale);
    engine.scriptedInput()->SetAutoTap(4, {270, 480});
    size = window->drawableSize();
    platform::Screen::SetSize(size);
    engine.OpenSceneNow(scene);
  }
  static platform::EngineConfig Config(const std::string& dataDir = "") {
    platform::EngineConfig config;
    config.persistSettings = !dataDir.empty();
    config.dataDir = dataDir;
    config.seed = 1;
    return config;
  }
  // One frame as the app's loop runs it.
  void Frame() {
    engine.Step();
    renderer->RenderFrame(engine, size);
    window->Present();
  }
  // The same, waiting for the drawing to finish; returns its milliseconds.
  double TimedFrame() {
    engine.Step();
    auto start = Clock::now();
    renderer->RenderFrame(engine, size);
    submitMs += Milliseconds(start);
    renderer->Finish();
    double drawn = Milliseconds(start);
    window->Present();
    return drawn;
  }

  // One whole frame as a player waits for it: stepped, drawn, finished and shown; returns
  // its milliseconds.
  double ShownFrame() {
    auto start = Clock::now();
    engine.Step();
    renderer->RenderFrame(engine, size);
    renderer->Finish();
    window->Present();
    return Milliseconds(start);
  }

  // One drawn frame timed per iteration, after `settleFrames` untimed ones: the median and
  // 95th percentile in milliseconds and the draw calls.
  void MeasureDrawnFrames(benchmark::State& state, int settleFrames) {
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < settleFrames; ++i) Frame();
    std::vector<double> drawn;
    for (auto _ : state) drawn.push_back(TimedFrame());
    state.counters["median_ms"] = Percentile(drawn, 0.5);
    state.counters["p95_ms"] = Percentile(drawn, 0.95);
    state.counters["draw_calls"] = renderer->stats().drawCalls;
  }

  tools::EngineHost engine;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  glm::ivec2 size{0};
  std::string error;
  double submitMs = 0;  // of the timed frames, spent handing the frame to the driver
};

}  // namespace bench
