// The player's progress survives the game being killed or told to quit at any moment.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>

#include "game_process.h"
#include "test_support.h"

namespace {

// The stored level counter (the level to play next, from 0); 0 with no file yet, and the
// problem in `problem` when the file does not parse.
int StoredLevel(const std::filesystem::path& dir, std::string* problem) {
  auto file = dir / "settings.json";
  if (!std::filesystem::exists(file)) return 0;
  auto root = nlohmann::json::parse(test::ReadFile(file), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *problem = "settings.json does not parse: " + test::ReadFile(file);
    return -1;
  }
  return root.value("level", 0);
}

// The number of the level a bot's line says was won, or 0.
int WonLevel(const std::string& line) {
  static const std::regex won(R"(^level (\d+): winner: hero)");
  std::smatch match;
  return std::regex_search(line, match, won) ? std::stoi(match[1]) : 0;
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
  int won = 0;  // levels completed over all runs
  for (int kill = 0; kill < kills; ++kill) {
    test::GameProcess game({BotArgs(dir, kill)});
    bool afterWin = random() % 3 == 0;
    int winsToWait = static_cast<int>(random() % 3) + 1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 150'000);
    while (auto line = game.NextLine(afterWin ? 60.0 : 0.005)) {
      if (int level = WonLevel(*line)) {
        won = std::max(won, level);
        if (afterWin && --winsToWait == 0) break;
      }
      if (!afterWin && std::chrono::steady_clock::now() >= deadline) break;
    }
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(), 128 + SIGKILL) << "kill " << kill << " (seed " << seed << ")\n" << game.output();
    // Every line printed before the kill landed counts: the win was stored before its line.
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);) won = std::max(won, WonLevel(line));
    std::string problem;
    int stored = StoredLevel(dir.path(), &problem);
    ASSERT_TRUE(problem.empty()) << "kill " << kill << " (seed " << seed << "): " << problem;
    ASSERT_GE(stored, won) << "kill " << kill << " (seed " << seed << ") lost a won level\n" << game.output();
  }
  std::printf("%d kills survived, %d levels won on the way\n", kills, won);
  EXPECT_GT(won, kills / 4) << "the runs must get somewhere between the kills";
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
      args.insert(args.end(), {"--screenshot", (dir.path() / "last.png").string(), "--frames", "1000000"});
    }
    test::GameProcess game({args});
    bool ready = false;
    while (auto line = game.NextLine())
      if ((ready = k.windowed ? line->find("Scene \"Level1\" loaded") != std::string::npos : WonLevel(*line) == 1)) break;
    ASSERT_TRUE(ready) << game.output();
    game.Signal(k.signal);
    EXPECT_EQ(game.Wait(), 0) << strsignal(k.signal) << "\n" << game.output();
    EXPECT_NE(game.output().find(std::string("quitting on SIG") + sigabbrev_np(k.signal)), std::string::npos)
        << game.output();
    std::string problem;
    EXPECT_EQ(StoredLevel(dir.path(), &problem), k.windowed ? 0 : 1) << problem;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.json"));
  }
}

}  // namespace
