#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "test_support.h"

namespace {

// Every hero's quick fight fires its super attack by itself whenever the gauge fills, prints
// a line for each under the set's display name, and is won.
TEST(CommandLine, EachHerosQuickFightPrintsItsSuperAttacksAndTheWinner) {
  for (const std::string& set : app::LoadHeroSetNames()) {
    test::TempDir dir;
    std::string output;
    ASSERT_EQ(test::RunGame("--headless --scene Battle --super-attack " + set + " --autotap 4 --data-dir " + dir.str(),
                            &output),
              0)
        << output;
    std::vector<test::Match> found = test::FindAll(output, "super attack " + set + ": ([0-9]+) damage in ([0-9]+\\.[0-9]) s\n");
    ASSERT_FALSE(found.empty()) << output;
    EXPECT_GT(std::stoi(found[0][1]), 0) << set;
    float seconds = std::stof(found[0][2]);
    EXPECT_GE(seconds, 1.5f) << set;
    EXPECT_LE(seconds, 6.0f) << set;
    EXPECT_FALSE(test::FindAll(output, "winner: hero after [0-9]+\\.[0-9] s").empty()) << output;
  }
}

}  // namespace
