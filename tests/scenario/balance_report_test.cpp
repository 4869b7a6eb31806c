// The balance report: a bot per tap rate on throwaway saves, one CSV row per level played,
// and a page of inline charts with no script.
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "reliability/game_process.h"
#include "test_support.h"

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BalanceReport, OneBotPerRateWritesItsLevelsAndThePageShowsThem) {
  test::TempDir dir;
  std::string output;
  ASSERT_EQ(test::RunGame("--headless --autoplay 4 --autotap 0,4 --report " + dir.str(), &output), 0) << output;
  std::string csv = test::ReadFile(dir.path() / "levels.csv");
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("tap_rate,level,scene,result,fight_seconds,taps,strikes,super_attacks,money,rank", 0), 0u);
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), 8u) << csv;
  // A passive player replays level 1 and loses every time; a keen one wins on to level 5.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].rfind("0,1,Level1,loss,", 0), 0u) << rows[i];
  EXPECT_EQ(rows[4].rfind("4,1,Level1,win,", 0), 0u) << rows[4];
  EXPECT_EQ(rows[7].rfind("4,4,", 0), 0u) << rows[7];

  std::string page = test::ReadFile(dir.path() / "report.html");
  EXPECT_EQ(Count(page, "<svg"), 5);
  EXPECT_EQ(Count(page, "<polyline"), 10);  // five charts, a line per rate
  EXPECT_EQ(Count(page, "<script"), 0);
  EXPECT_NE(page.find("0 taps/s</b>: 4 levels played, 0 won"), std::string::npos) << page;
}

// The bots of the report in `dir` still running: the processes whose command line names a save
// of theirs there.
std::vector<pid_t> BotsOf(const test::TempDir& dir) {
  std::vector<pid_t> bots;
  std::string save = dir.str() + "/save-";
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string commandLine = test::ReadFile(entry.path() / "cmdline");
    if (commandLine.find(save) != std::string::npos) bots.push_back(std::stoi(name));
  }
  return bots;
}

// Waits up to `seconds` for `done`.
template <class Done>
bool WaitFor(Done done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The arguments of a report in `dir`, a bot a rate.
test::Launch Report(const test::TempDir& dir, int levels, const std::string& rates) {
  return {{"--headless", "--autoplay", std::to_string(levels), "--autotap", rates, "--report", dir.str()}};
}

// Waits until each rate's bot has played its first level.
void WaitForRows(const test::TempDir& dir, const std::vector<std::string>& rates) {
  for (const std::string& rate : rates) {
    auto rows = dir.path() / ("rows-" + rate + ".csv");
    EXPECT_TRUE(WaitFor([&] { return Count(test::ReadFile(rows), "\n") >= 2; }, 60)) << rate;
  }
}

// A quit signal to the report stops its bots, writes the rows they played and exits 0 saying
// so; a kill of the report takes its bots with it.
TEST(BalanceReport, StoppingTheReportStopsItsBots) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(sigabbrev_np(signal));
    test::TempDir dir;
    test::GameProcess report(Report(dir, 100000, "0,4"));
    WaitForRows(dir, {"0", "4"});
    ASSERT_EQ(BotsOf(dir).size(), 2u);
    report.Signal(signal);
    int code = report.Wait();
    EXPECT_TRUE(WaitFor([&] { return BotsOf(dir).empty(); }, 10)) << "bots left playing: " << BotsOf(dir).size();
    for (pid_t bot : BotsOf(dir)) ::kill(bot, SIGKILL);
    if (signal == SIGKILL) {
      EXPECT_EQ(code, 128 + SIGKILL);
      continue;
    }
    EXPECT_EQ(code, 0) << report.output();
    EXPECT_NE(report.output().find(std::string("stopping the report on SIG") + sigabbrev_np(signal)), std::string::npos)
        << report.output();
    EXPECT_GT(Count(test::ReadFile(dir.path() / "levels.csv"), "\n"), 2);
    std::string page = test::ReadFile(dir.path() / "report.html");
    EXPECT_EQ(Count(page, "stopped after"), 2) << page;
  }
}

// A bot that dies leaves the other rates' rows in the CSV and on the page, with its own rate
// marked, and the report exits 1.
TEST(BalanceReport, AFailedBotLeavesTheOtherRatesRows) {
  test::TempDir dir;
  const int levels = 300;
  test::GameProcess report(Report(dir, levels, "0,4"));
  WaitForRows(dir, {"0", "4"});
  std::vector<pid_t> lost;
  for (pid_t bot : BotsOf(dir))
    if (test::ReadFile("/proc/" + std::to_string(bot) + "/cmdline").find("save-0") != std::string::npos) lost.push_back(bot);
  ASSERT_EQ(lost.size(), 1u);
  ::kill(lost[0], SIGKILL);
  EXPECT_EQ(report.Wait(), 1) << report.output();
  EXPECT_NE(report.output().find("1 of the bots failed"), std::string::npos) << report.output();
  std::string csv = test::ReadFile(dir.path() / "levels.csv");
  int keen = 0, killed = 0;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    keen += line.rfind("4,", 0) == 0;
    killed += line.rfind("0,", 0) == 0;
  }
  EXPECT_EQ(keen, levels) << csv;
  EXPECT_GT(killed, 0) << "the rows it played before it died stay";
  EXPECT_LT(killed, levels);
  std::string page = test::ReadFile(dir.path() / "report.html");
  EXPECT_NE(page.find("0 taps/s (incomplete)"), std::string::npos);
  EXPECT_NE(page.find("failed, killed by SIGKILL after " + std::to_string(killed) + " of 300 levels"), std::string::npos)
      << page;
  EXPECT_NE(page.find("4 taps/s</b>: 300 levels played"), std::string::npos) << page;
}

TEST(BalanceReport, BadOptionsSayWhatIsMissing) {
  struct Case {
    std::string args, says;
  };
  for (const Case& c : std::vector<Case>{{"--headless --autotap 2,3", "a list of tap rates needs --report DIR"},
                                         {"--headless --report /tmp/x", "--report needs --autoplay N"},
                                         {"--headless --autoplay 2 --autotap 2,x --report /tmp/x", "--autotap needs"}}) {
    std::string output;
    EXPECT_EQ(test::RunGame(c.args, &output), 2) << c.args;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
}

}  // namespace
