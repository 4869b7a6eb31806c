// The player's progress survives the game being killed or told to quit at any moment.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "game_process.h"
#include "test_support.h"

namespace {

// What a bot's line says the player has after a won level: its number (0 for another
// line) and the wallet.
struct Won {
  int level = 0;
  int money = 0;
};

// The stored level counter (the level to play next, from 0) and wallet; zeros with no file
// yet, and the problem in `problem` when the file does not parse.
Won Stored(const std::filesystem::path& dir, std::string* problem) {
  auto file = dir / "settings.json";
  if (!std::filesystem::exists(file)) return {};
  auto root = nlohmann::json::parse(test::ReadFile(file), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *problem = "settings.json does not parse: " + test::ReadFile(file);
    return {-1, -1};
  }
  return {root.value("level", 0), root.value("money", 0)};
}

Won WonLevel(const std::string& line) {
  std::vector<test::Match> won = test::FindAll(line, R"(^level (\d+): win after .*, money (\d+))");
  if (won.empty()) return {};
  return {std::stoi(won[0][1]), std::stoi(won[0][2])};
}

std::vector<std::string> BotArgs(const test::TempDir& dir, int seed) {
  return {"--headless", "--autoplay", "100000", "--seed", std::to_string(seed), "--data-dir", dir.str()};
}

// SIGKILL at random moments, a third of them right after a win line: after each kill the
// file parses and holds every level won so far, and the next run goes on from there.
TEST(Reliability, KilledAtAnyMomentTheSaveHoldsEveryWonLevel) {
  const int kills = test::LongForm() ? 1000 : 200;
  const unsigned seed = 14;
  std::mt19937 random(seed);
  test::TempDir dir;
  Won last;  // the latest won level over all runs, and the wallet then
  for (int kill = 0; kill < kills; ++kill) {
    test::GameProcess game({BotArgs(dir, kill)});
    bool afterWin = random() % 3 == 0;
    int winsToWait = static_cast<int>(random() % 2) + 1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 200'000);
    while (auto line = game.NextLine(afterWin ? 60.0 : 0.005)) {
      if (afterWin && WonLevel(*line).level && --winsToWait == 0) break;
      if (!afterWin && std::chrono::steady_clock::now() >= deadline) break;
    }
    game.Signal(SIGKILL);
    std::string where = "kill " + std::to_string(kill) + " (seed " + std::to_string(seed) + ")";
    ASSERT_EQ(game.Wait(), 128 + SIGKILL) << where << "\n" << game.output();
    // Every line printed before the kill landed counts: its level was stored before it.
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);)
      if (Won won = WonLevel(line); won.level) last = won;
    std::string problem;
    Won stored = Stored(dir.path(), &problem);
    ASSERT_TRUE(problem.empty()) << where << ": " << problem;
    ASSERT_GE(stored.level, last.level) << where << " lost a won level\n" << game.output();
    ASSERT_GE(stored.money, last.money) << where << " lost coins\n" << game.output();
  }
  std::printf("%d kills survived, %d levels won on the way\n", kills, last.level);
  EXPECT_GT(last.level, kills / 10) << "the runs must get somewhere between the kills";
}

// A quit signal is a clean quit: the game saves and exits with 0, in a window too.
TEST(Reliability, QuitSignalsSaveAndExitCleanly) {
  struct Case {
    int signal;
    bool windowed;
  };
  for (Case k : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}, Case{SIGHUP, true}}) {
    test::TempDir dir;
    auto args = BotArgs(dir, 1);
    // A window on the offscreen driver; its frames are slow to draw, so it is signalled once
    // the first level is up, the head-less game after its first win.
    if (k.windowed) {
      args.erase(args.begin());
      args.insert(args.end(), {"--screenshot", (dir.path() / "last.png").string(), "--frames", "1000000", "--verbose"});
    }
    test::GameProcess game({args});
    bool ready = false;
    while (auto line = game.NextLine())
      if ((ready = k.windowed ? line->find("Scene \"Level1\" loaded") != std::string::npos : WonLevel(*line).level == 1))
        break;
    ASSERT_TRUE(ready) << game.output();
    game.Signal(k.signal);
    EXPECT_EQ(game.Wait(), 0) << strsignal(k.signal) << "\n" << game.output();
    EXPECT_NE(game.output().find(std::string("quitting on SIG") + sigabbrev_np(k.signal)), std::string::npos)
        << game.output();
    std::string problem;
    EXPECT_GE(Stored(dir.path(), &problem).level, k.windowed ? 0 : 1) << problem;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.json"));
  }
}

}  // namespace
