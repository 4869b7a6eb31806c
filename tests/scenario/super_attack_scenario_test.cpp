#include <gtest/gtest.h>

#include <string>

#include "model/super_attack_type.h"
#include "test_support.h"

namespace {

// Every hero's quick fight fires its super attack by itself whenever the gauge fills, prints
// a line for each, and is won.
TEST(CommandLine, EachHerosQuickFightPrintsItsSuperAttacksAndTheWinner) {
  for (int i = 0; i <= static_cast<int>(Client::Characters::SuperAttackType::Tor); ++i) {
    std::string type(Client::Characters::ToString(static_cast<Client::Characters::SuperAttackType>(i)));
    test::TempDir dir;
    std::string output;
    ASSERT_EQ(test::RunGame("--headless --scene Battle --super-attack " + type + " --autotap 4 --data-dir " + dir.str(),
                            &output),
              0)
        << output;
    std::vector<test::Match> found = test::FindAll(output, "super attack " + type + ": ([0-9]+) damage in ([0-9]+\\.[0-9]) s\n");
    ASSERT_FALSE(found.empty()) << output;
    EXPECT_GT(std::stoi(found[0][1]), 0) << type;
    float seconds = std::stof(found[0][2]);
    EXPECT_GE(seconds, 1.5f) << type;
    EXPECT_LE(seconds, 6.0f) << type;
    EXPECT_FALSE(test::FindAll(output, "winner: hero after [0-9]+\\.[0-9] s").empty()) << output;
  }
}

}  // namespace
