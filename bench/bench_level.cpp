// A whole level of the game: played headless by the bot from the start-up scene to the next
// level (game seconds per wall second); heap allocations per frame on the level's lobby,
// leaderboard and reward screens once each has been up for a second, and in the fight after
// the frame that starts it; and the lobby's frame
// drawn at 540 x 960 on the GL renderer (the leaderboard's is in bench_screens).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "allocation_counter.h"
#include "battle/fighters/player_character.h"
#include "framework/scene_link_registrator.h"
#include "tools/autoplay.h"
#include "content/level_scene.h"
#include "windowed_game.h"

namespace {


// Frames of the first level, start-up to the next level's load, with the bot playing.
void WholeLevelHeadless(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    tools::EngineHost engine(bench::WindowedGame::Config());
    platform::Log::SetPrintLevel(platform::LogLevel::Warning);
    platform::Screen::SetSize({540, 960});
    content::RegisterScenes(engine);
    auto start = bench::Clock::now();
    engine.OpenSceneNow(content::kFirstScene);
    tools::AutoplayBot::Start(1, 4.0f);
    while (!engine.quitRequested()) engine.Step();
    wallSeconds += bench::Milliseconds(start) / 1000.0;
    gameSeconds += platform::GameTime::now();
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(WholeLevelHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same level, each frame counted under the screen on show (the last of the list shown
// wins) or under "Fight" while the hero fights; the first second of every screen is left
// out, as its creation steps run then, and the fight's first frame, which warms the fight.
void LevelScreenAllocations(benchmark::State& state) {
  const char* screens[] = {"LobbyScreen", "RatingScreen", content::LevelNames::kWinScreen};
  struct Tally {
    long long allocations = 0, worst = 0, frames = 0, framesAllocating = 0;
  };
  std::map<std::string, Tally> tallies;
  for (auto _ : state) {
    tools::EngineHost engine(bench::WindowedGame::Config());
    platform::Log::SetPrintLevel(platform::LogLevel::Warning);
    platform::Screen::SetSize({540, 960});
    content::RegisterScenes(engine);
    engine.OpenSceneNow(content::kFirstScene);
    // A slow bot: the lobby stays up for a few seconds before it is pressed.
    auto* bot = tools::AutoplayBot::Start(1, 4.0f);
    bot->_reactionTime = 4.0f;
    std::string shown;
    double shownSince = 0;
    while (!engine.quitRequested()) {
      long long before = bench::AllocationCount();
      engine.Step();
      long long made = bench::AllocationCount() - before;
      platform::Scene* scene = engine.activeScene();
      platform::SceneObject* canvas = scene ? scene->Find(content::LevelNames::kCanvas) : nullptr;
      std::string now;
      for (const char* name : screens)
        if (canvas && tools::FindShown(canvas, name)) now = name;
      using Hero = Client::Characters::PlayerCharacter;
      auto* hero = Vantel::SceneLinkRegistrator::GetLink<Hero>();
      bool fighting = hero && (hero->state() == Hero::State::Battle || hero->state() == Hero::State::SuperAttack);
      if (fighting) now = "Fight";
      if (now != shown) {
        shown = now;
        shownSince = platform::GameTime::now();
        if (fighting) continue;
      }
      if (shown.empty() || (!fighting && platform::GameTime::now() - shownSince < 1.0)) continue;
      Tally& tally = tallies[shown];
      tally.allocations += made;
      tally.worst = std::max(tally.worst, made);
      ++tally.frames;
      tally.framesAllocating += made > 0;
    }
  }
  for (auto& [name, tally] : tallies) {
    state.counters[name + "_allocs_per_frame"] = static_cast<double>(tally.allocations) / std::max(1LL, tally.frames);
    state.counters[name + "_worst_frame"] = static_cast<double>(tally.worst);
    state.counters[name + "_frames_allocating"] = static_cast<double>(tally.framesAllocating);
    state.counters[name + "_frames"] = static_cast<double>(tally.frames);
  }
}
BENCHMARK(LevelScreenAllocations)->Iterations(1);

// One lobby frame of the first level, drawn and waited for.
void LobbyFrameDrawn(benchmark::State& state) {
  bench::WindowedGame game(content::kFirstScene);
  game.engine.scriptedInput()->SetAutoTap(0, {});
  // The level loads a second after start-up; then its lobby settles.
  game.MeasureDrawnFrames(state, 120);
}
BENCHMARK(LobbyFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
