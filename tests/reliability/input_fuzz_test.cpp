// Random taps, drags, holds and keys on every screen: no crash, the game is never left
// where a player cannot go on, and a seed replays the same game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "tools/autoplay.h"
#include "content/game_content.h"
#include "game_process.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "test_support.h"

using namespace platform;

namespace {

constexpr glm::vec2 kScreen{540, 960};
constexpr Key kKeys[] = {Key::F1, Key::F2, Key::F3, Key::Space, Key::Escape};

// Schedules the next random gesture from `frame`; returns the frame after it.
int64_t ScheduleGesture(ScriptedInput& input, std::mt19937& random, int64_t frame) {
  auto place = [&] {
    return glm::vec2(std::uniform_real_distribution<float>(0, kScreen.x)(random),
                     std::uniform_real_distribution<float>(0, kScreen.y)(random));
  };
  frame += random() % 20;  // a pause first
  switch (random() % 4) {
    case 0:
      input.TapAt(frame, place());
      return frame + 2;
    case 1: {
      glm::vec2 from = place(), to = place();
      int steps = 2 + static_cast<int>(random() % 30);
      input.PressAt(frame, from);
      for (int i = 1; i <= steps; ++i) input.MoveAt(frame + i, from + (to - from) * (static_cast<float>(i) / steps));
      input.ReleaseAt(frame + steps + 1, to);
      return frame + steps + 2;
    }
    case 2: {
      glm::vec2 at = place();
      int64_t length = 10 + random() % 200;
      input.PressAt(frame, at);
      input.ReleaseAt(frame + length, at);
      return frame + length + 1;
    }
    default:
      input.KeyTapAt(frame, kKeys[random() % std::size(kKeys)]);
      return frame + 2;
  }
}

// `frames` frames of random input from `seed`, starting in `scene` (and again whenever the
// scene quits the game); every line logged, for comparing runs. With `thenPlay`, the bot
// then takes over where the random input left the game and must finish a level.
std::string Play(const std::string& scene, uint64_t seed, int64_t frames, bool thenPlay = false) {
  LogCapture log;
  std::mt19937 random(static_cast<uint32_t>(seed));
  int64_t played = 0;
  while (played < frames) {
    tools::EngineHost engine(test::MemoryEngine(seed));
    Screen::SetSize(kScreen);
    content::RegisterScenes(engine);
    engine.OpenSceneNow(scene);
    ScriptedInput& input = *engine.scriptedInput();
    int64_t scheduled = 0;
    for (int64_t frame = 0; played < frames && !engine.quitRequested(); ++frame, ++played) {
      while (scheduled <= frame + 1) scheduled = ScheduleGesture(input, random, scheduled);
      engine.Step();
    }
    if (!thenPlay || engine.quitRequested()) continue;
    // Gestures still scheduled end within a few hundred frames; a level takes thousands.
    tools::AutoplayBot::Start(1, 4.0f);
    const int kLevelAtMost = 60 * 60 * 5;
    for (int frame = 0; frame < kLevelAtMost && !engine.quitRequested(); ++frame) engine.Step();
    EXPECT_TRUE(engine.quitRequested()) << "stuck: the bot could not finish a level after the random input";
  }
  std::string text;
  for (auto& line : log.lines()) text += line.text + "\n";
  return text;
}

TEST(Reliability, RandomInputOnEveryScreenNeverCrashesOrSticks) {
  const int64_t frames = test::LongForm() ? 1'000'000 : 100'000;
  const char* seedText = std::getenv("KITBASH_INPUT_SEED");
  const uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 14;
  const std::vector<std::string> scenes = [] {
    tools::EngineHost names(test::MemoryEngine());
    content::RegisterScenes(names);
    return names.SceneNames();
  }();
  for (const std::string& scene : scenes) {
    // The level flow (from the first scene) gets half of the frames, the other screens share the rest.
    bool flow = scene == content::kFirstScene;
    int64_t share = flow ? frames / 2 : frames / 2 / static_cast<int64_t>(scenes.size() - 1);
    SCOPED_TRACE(scene + " with seed " + std::to_string(seed) + " (KITBASH_INPUT_SEED replays it)");
    Play(scene, seed, share, flow);
  }
  EXPECT_EQ(Play(content::kFirstScene, seed, 3000), Play(content::kFirstScene, seed, 3000))
      << "the same seed plays the same game";
}

}  // namespace
