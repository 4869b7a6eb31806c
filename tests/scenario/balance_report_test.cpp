// The balance report: a bot per tap rate on throwaway saves, one CSV row per level played,
// and a page of inline charts with no script.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
