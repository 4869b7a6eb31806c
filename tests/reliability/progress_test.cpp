// The player's progress survives the game being killed or told to quit at any moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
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

// What the game's data says a stored state must agree with: the reward of a won level, the
// price of every money slot, and each element's experience requirement in unlock order.
struct Rules {
  int reward = 99;
  std::map<std::string, std::vector<int>> slotPrices;  // per tab's save key; 0 for a level slot
  std::vector<std::pair<std::string, int>> elements;    // save key, experience requirement

  static Rules FromAssets() {
    Rules rules;
    auto tabs = nlohmann::json::parse(test::ReadFile(std::string(KITBASH_ASSETS_DIR) + "/tabs.json"));
    for (auto& tab : tabs["tabs"])
      for (auto& slot : tab["slots"]) rules.slotPrices[tab["saveKey"]].push_back(slot.value("unlockMoney", 0));
    auto model = nlohmann::json::parse(test::ReadFile(std::string(KITBASH_ASSETS_DIR) + "/player_model.json"));
    for (auto& element : model["elements"])
      rules.elements.emplace_back(element["saveKey"], element["experienceForLevel"]);
    return rules;
  }
  int allExperience() const {
    int sum = 0;
    for (auto& [key, need] : elements) sum += need;
    return sum;
  }
  int OpenElements(int experience) const {
    int open = 0, sum = 0;
    for (auto& [key, need] : elements) {
      if (experience < (sum += need)) break;
      ++open;
    }
    return open;
  }
};

// The stored progress, as far as the invariant looks at it.
struct Progress {
  int level = 0;
  int money = 0;
  int experience = 0;
  std::set<std::string> boughtSlots;  // "tab.heads/3"
  int spent = 0;                      // on those slots
  std::vector<std::string> worn;
};

// The stored progress; empty with no file yet, and the problem in `problem` when the file or
// one of its records does not parse.
Progress ReadProgress(const std::filesystem::path& dir, const Rules& rules, std::string* problem) {
  Progress progress;
  auto file = dir / "settings.json";
  if (!std::filesystem::exists(file)) return progress;
  auto root = nlohmann::json::parse(test::ReadFile(file), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *problem = "settings.json does not parse: " + test::ReadFile(file);
    return progress;
  }
  progress.level = root.value("level", 0);
  progress.money = root.value("money", 0);
  progress.experience = root.value("pm._openElementsExperience", 0);
  for (auto& [key, prices] : rules.slotPrices) {
    if (!root.contains(key)) continue;
    auto record = nlohmann::json::parse(root[key].get<std::string>(), nullptr, false);
    if (!record.is_object() || !record["isOpenArray"].is_array()) {
      *problem = key + " does not parse: " + root[key].dump();
      return progress;
    }
    auto& open = record["isOpenArray"];
    for (size_t i = 0; i < prices.size() && i < open.size(); ++i) {
      if (prices[i] <= 0 || !open[i].get<bool>()) continue;
      progress.boughtSlots.insert(key + "/" + std::to_string(i));
      progress.spent += prices[i];
    }
  }
  if (root.contains("pm.dressed-parts")) {
    auto record = nlohmann::json::parse(root["pm.dressed-parts"].get<std::string>(), nullptr, false);
    if (!record.is_object() || !record["list"].is_array()) {
      *problem = "pm.dressed-parts does not parse: " + root["pm.dressed-parts"].dump();
      return progress;
    }
    for (auto& key : record["list"]) progress.worn.push_back(key.get<std::string>());
  }
  return progress;
}

// What must hold of every stored state, and between one and the next; the broken rule, or "".
std::string Broken(const Progress& now, const Progress& before, const Rules& rules) {
  std::ostringstream why;
  if (now.money + now.spent != rules.reward * now.level)
    why << "coins held (" << now.money << ") and spent on slots (" << now.spent << ") are not the rewards of "
        << now.level << " won levels; ";
  if (now.experience != std::min(now.level, rules.allExperience()))
    why << "experience " << now.experience << " after " << now.level << " won levels; ";
  if (now.level < before.level) why << "the level went back from " << before.level << " to " << now.level << "; ";
  for (const std::string& slot : before.boughtSlots)
    if (!now.boughtSlots.count(slot)) why << "the bought slot " << slot << " vanished; ";
  int open = rules.OpenElements(now.experience);
  for (const std::string& key : now.worn) {
    auto it = std::find_if(rules.elements.begin(), rules.elements.end(), [&](auto& e) { return e.first == key; });
    if (it == rules.elements.end() || it - rules.elements.begin() >= open) why << "the worn part " << key << " is not open; ";
  }
  return why.str();
}

// SIGKILL (four in five) or SIGTERM at random moments of a bot run that dresses the hero and
// buys slots, a third of them right after a win line. After each stop the file parses, holds
// every level the bot said it won, and agrees with itself: the coins held and spent on slots
// are the rewards of the levels won, the experience is one point a won level (up to the last
// element), the level never goes back, bought slots never vanish and the worn parts are open.
TEST(Reliability, KilledAtAnyMomentTheSaveHoldsEveryWonLevel) {
  const int stops = test::LongForm() ? 1000 : 200;
  const unsigned seed = 14;
  const Rules rules = Rules::FromAssets();
  // A fresh save every so many stops, so the early levels, where the bot buys, come again.
  const int stopsPerSave = 50;
  std::mt19937 random(seed);
  std::optional<test::TempDir> save;
  Won last;  // the latest won level of this save's runs
  Progress before;
  int terms = 0, levelsWon = 0, bought = 0;
  for (int stop = 0; stop < stops; ++stop) {
    if (stop % stopsPerSave == 0) {
      levelsWon += before.level;
      bought += static_cast<int>(before.boughtSlots.size());
      save.emplace();
      last = {};
      before = {};
    }
    const test::TempDir& dir = *save;
    test::GameProcess game({BotArgs(dir, stop)});
    bool afterWin = random() % 3 == 0;
    int signal = random() % 5 == 0 ? SIGTERM : SIGKILL;
    int winsToWait = static_cast<int>(random() % 2) + 1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 200'000);
    for (;;) {
      double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
      if (!afterWin && left <= 0) break;
      // Silence until the deadline ends the wait as well.
      auto line = game.NextLine(afterWin ? 60.0 : left);
      if (!line || (afterWin && WonLevel(*line).level && --winsToWait == 0)) break;
    }
    game.Signal(signal);
    std::string where = std::string(sigabbrev_np(signal)) + " " + std::to_string(stop) + " (seed " + std::to_string(seed) + ")";
    int code = game.Wait();
    // The game may have got the signal before its quit handler was up; that is still a stop.
    ASSERT_TRUE(code == (signal == SIGTERM ? 0 : 128 + SIGKILL) || code == 128 + signal) << where << "\n" << game.output();
    terms += signal == SIGTERM;
    // Every line printed before the stop counts: its level was stored before it.
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);)
      if (Won won = WonLevel(line); won.level) last = won;
    std::string problem;
    Progress now = ReadProgress(dir.path(), rules, &problem);
    ASSERT_TRUE(problem.empty()) << where << ": " << problem;
    ASSERT_GE(now.level, last.level) << where << " lost a won level\n" << game.output();
    std::string broken = Broken(now, before, rules);
    ASSERT_TRUE(broken.empty()) << where << ": " << broken << "\n" << test::ReadFile(dir.path() / "settings.json");
    before = now;
  }
  levelsWon += before.level;
  bought += static_cast<int>(before.boughtSlots.size());
  std::printf("%d stops survived (%d of them SIGTERM) on %d saves, %d levels won and %d slots bought on the way\n",
              stops, terms, (stops + stopsPerSave - 1) / stopsPerSave, levelsWon, bought);
  EXPECT_GT(levelsWon, stops / 10) << "the runs must get somewhere between the stops";
  EXPECT_GT(bought, 0) << "the bot must have bought slots";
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
