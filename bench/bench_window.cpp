// The game in a window, as a player runs it: the Battle scene's frame drawn at the phone's
// 540 x 960 (uncapped: no vsync, no frame cap), the process's resident memory over a long run,
// the first presented frame of a level scene, the frames from a level's end to the next lobby,
// and whole runs of the kitbash binary (its first frame, and headless play).
// The window is offscreen unless a display is there (run under xvfb-run for a real window).
// Pin to two cores like a phone: taskset -c 0,1 build/bench_window
// KITBASH_BENCH_BINARY=path times another build of the game, to compare it on the same cores.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/battle_set.h"
#include "content/game_content.h"
#include "content/level_scene.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/render_registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "tools/autoplay.h"
#include "windowed_game.h"

namespace {

using bench::Percentile;
using bench::Milliseconds;
using bench::Clock;

// CPU time of the whole process so far (every rasteriser thread included): steadier than the
// wall clock on a busy machine.
double ProcessCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A window (offscreen without a display), its renderer and an engine in the Battle scene.
struct WindowedGame : bench::WindowedGame {
  explicit WindowedGame(float renderScale = 1.0f) : bench::WindowedGame(content::kBattleScene, renderScale) {}
};

// Drawing one Battle frame (scene, overlays, interface, waiting for the GPU); Arg is the
// render scale in percent.
void BattleFrameDrawn(benchmark::State& state) {
  WindowedGame game(static_cast<float>(state.range(0)) / 100.0f);
  if (!game.window) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) game.Frame();  // fighters walked in, striking
  std::vector<double> drawn;
  double cpuBefore = ProcessCpuMilliseconds();
  for (auto _ : state) drawn.push_back(game.TimedFrame());
  state.counters["cpu_ms_per_frame"] = (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(drawn.size());
  state.counters["median_ms"] = Percentile(drawn, 0.5);
  state.counters["submit_ms"] = game.submitMs / static_cast<double>(drawn.size());  // before waiting for the GPU
  state.counters["p95_ms"] = Percentile(drawn, 0.95);
  state.counters["draw_calls"] = game.renderer->stats().drawCalls;
  state.counters["triangles"] = game.renderer->stats().triangles;
}
BENCHMARK(BattleFrameDrawn)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(300);

// Our own share of handing a Battle frame over: grouping the meshes and moving the batched
// ones' vertices to world space, as the renderer does, without the driver's work on them.
void BattleFrameBatched(benchmark::State& state) {
  WindowedGame game;
  if (!game.window) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) game.Frame();
  platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    state.SkipWithError("no camera");
    return;
  }
  platform::CameraPose pose = camera->pose();
  platform::ViewScale scale{pose.position,
                            static_cast<float>(game.size.y) / (2.0f * std::tan(glm::radians(pose.fieldOfView) * 0.5f))};
  const platform::RenderRegistry& registry = platform::RenderRegistry::Current();
  std::vector<platform::BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (auto _ : state) {
    vertices.clear();
    indices.clear();
    for (const platform::MeshBatch& batch : platform::MeshBatcher::Group(registry.meshes, camera->cullingMask, scale))
      if (!batch.isStatic) platform::MeshBatcher::Fill(batch, vertices, indices);
    benchmark::DoNotOptimize(vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(vertices.size());
  state.counters["triangles"] = static_cast<double>(indices.size() / 3);
}
BENCHMARK(BattleFrameBatched)->Unit(benchmark::kMicrosecond);

// Resident memory at frames 100 and 400 of a windowed Battle: it must stay flat.
void WindowMemory(benchmark::State& state) {
  for (auto _ : state) {
    WindowedGame game;
    if (!game.window) {
      state.SkipWithError(game.error.c_str());
      return;
    }
    double at100 = 0.0;
    for (int frame = 1; frame <= 400; ++frame) {
      game.Frame();
      if (frame == 100) at100 = ResidentMegabytes();
    }
    double at400 = ResidentMegabytes();
    state.counters["rss_100_mb"] = at100;
    state.counters["rss_400_mb"] = at400;
    state.counters["growth_mb"] = at400 - at100;
    state.counters["offscreen"] = game.window->offscreen() ? 1 : 0;
  }
}
BENCHMARK(WindowMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// From nothing to the first presented frame of a level scene: window and context, renderer
// and shaders, the scene built, one frame stepped, drawn and shown.
void FirstLevelFrame(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    auto start = Clock::now();
    WindowedGame game;
    if (!game.window) {
      state.SkipWithError(game.error.c_str());
      return;
    }
    game.Frame();
    times.push_back(Milliseconds(start));
  }
  state.counters["median_ms"] = Percentile(times, 0.5);
}
BENCHMARK(FirstLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// A fresh profile for each run: a kept one carries the last run's progress on, and later
// levels are a different game to time. The folder is this process's own, so two benchmarks
// at once never share one.
std::string FreshDataDir() {
  std::string dir = "/tmp/kitbash-bench-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  return dir;
}

// Whether an object of that name is shown in the level's scene or the lasting one.
bool Shown(tools::EngineHost& engine, std::string_view name) {
  for (platform::Scene* scene : {engine.activeScene(), &engine.persistentScene()})
    for (int i = 0; scene && i < scene->rootCount(); ++i)
      if (tools::FindShown(scene->root(i), name)) return true;
  return false;
}

// From the reward screen after a win (Arg 1), or the defeat screen after a loss (Arg 0), to
// the next lobby's first frame, with the bot playing in a window and the saves written to disk:
// the longest frame (stepped, drawn and shown), and the longest of the lobby's first second.
void LevelChangeFrame(benchmark::State& state) {
  bool win = state.range(0) != 0;
  std::vector<double> longest, lobbyLongest;
  for (auto _ : state) {
    bench::WindowedGame game(content::kFirstScene, 1.0f, FreshDataDir());
    if (!game.window) {
      state.SkipWithError(game.error.c_str());
      return;
    }
    game.engine.scriptedInput()->SetAutoTap(0.0f, {0, 0});
    tools::AutoplayBot::Start(0, win ? 4.0f : 0.0f);
    const char* endScreenButton = win ? content::LevelNames::kNextButton : content::LevelNames::kRetryButton;
    bool watching = false, lobby = false;
    platform::Ref<platform::SceneObject> endedLevel;  // a root of the level whose end screen shows
    double worst = 0.0, lobbyWorst = 0.0;
    int lobbyFrames = 0;
    for (int frame = 0; frame < 20000 && lobbyFrames < 60; ++frame) {
      double ms = game.ShownFrame();
      if (lobby) {
        lobbyWorst = std::max(lobbyWorst, ms);
        ++lobbyFrames;
      } else if (watching) {
        worst = std::max(worst, ms);
        // The ended level is gone: the frame that replaced it drew the lobby's first picture.
        lobby = !endedLevel;
      } else if (Shown(game.engine, endScreenButton)) {
        watching = true;
        endedLevel = game.engine.activeScene()->root(0);
        worst = ms;
      }
    }
    if (!lobby) {
      state.SkipWithError("the bot never reached the next lobby");
      return;
    }
    longest.push_back(worst);
    lobbyLongest.push_back(lobbyWorst);
  }
  state.counters["longest_ms"] = Percentile(longest, 0.5);
  state.counters["lobby_longest_ms"] = Percentile(lobbyLongest, 0.5);
}
BENCHMARK(LevelChangeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// The runs below start the whole game binary: this build's, or the one KITBASH_BENCH_BINARY
// names.
std::string GameBinary() {
  const char* other = std::getenv("KITBASH_BENCH_BINARY");
  return other && *other ? other : KITBASH_BINARY;
}

double RunBinary(const std::string& arguments) {
  std::string dataDir = FreshDataDir();
  std::string command = GameBinary() + " " + arguments + " --data-dir " + dataDir + " > /dev/null 2>&1";
  auto start = Clock::now();
  int status = std::system(command.c_str());
  double ms = Milliseconds(start);
  return status == 0 ? ms : -1.0;
}

// From exec to the moment the game logs its first frame shown (read off its --verbose output
// as it comes: the first swap has returned), and the game's own figure from that line. Arg 0: an
// offscreen window, the PNG left for the second frame, and also the whole process from exec to
// exit with the PNG of the first; Arg 1: a real window on the display (run under xvfb-run).
void ProcessFirstFrame(benchmark::State& state) {
  bool window = state.range(0) != 0;
  if (window && !platform::DisplayAvailable()) {
    state.SkipWithError("no display for a real window (run under xvfb-run)");
    return;
  }
  std::vector<double> shown, logged, whole;
  for (auto _ : state) {
    std::string dataDir = FreshDataDir();
    std::string command = GameBinary() + " --scene Battle --frames 2 --verbose --data-dir " + dataDir +
                          (window ? "" : " --screenshot " + dataDir + "/first.png") + " 2>&1";
    auto start = Clock::now();
    FILE* output = popen(command.c_str(), "r");
    if (!output) {
      state.SkipWithError("cannot start the game");
      return;
    }
    char line[512];
    double firstShown = -1.0;
    int gameMs = -1;
    while (std::fgets(line, sizeof line, output)) {
      const char* said = std::strstr(line, "First frame shown ");
      if (firstShown >= 0 || !said) continue;
      firstShown = Milliseconds(start);
      gameMs = std::atoi(said + std::strlen("First frame shown "));
    }
    if (pclose(output) != 0 || firstShown < 0) {
      state.SkipWithError("the game failed or showed no frame");
      return;
    }
    shown.push_back(firstShown);
    logged.push_back(gameMs);
    if (!window) whole.push_back(RunBinary("--scene Battle --frames 1 --screenshot " + FreshDataDir() + "/first.png"));
  }
  state.counters["first_shown_ms"] = Percentile(shown, 0.5);
  state.counters["logged_ms"] = Percentile(logged, 0.5);
  if (!window) state.counters["median_ms"] = Percentile(whole, 0.5);
}
BENCHMARK(ProcessFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1,000 s of autoplayed levels headless, as fast as the game goes.
void HeadlessAutoplay(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) times.push_back(RunBinary("--headless --autoplay 1000 --frames 60000"));
  double median = Percentile(times, 0.5);
  state.counters["median_ms"] = median;
  state.counters["times_real_time"] = median > 0 ? 1000.0 * 1000.0 / median : 0.0;  // 60000 frames are 1000 s
}
BENCHMARK(HeadlessAutoplay)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
