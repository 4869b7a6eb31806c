/*
 * Tests the command-line parser through its parsed options and its exact error texts, and holds
 * README's options table to the text of --help. For the table, HelpRows and ReadmeRows bring two
 * differently laid out sources into one row form, so that a single string comparison shows which
 * row differs. The other tests call ParseOptions with an argument list and read either the options
 * it returns or the error it filled in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "test_support.h"

namespace {

std::string Trimmed(std::string text) {
  // Backticks go first, so that spaces just inside them are trimmed as well.
  std::erase(text, '`');
  size_t first = text.find_first_not_of(' ');
  // Text of nothing but spaces or backticks ends here; substr called with npos as its start would
  // throw.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The options as lines of "option value | meaning", so that a difference shows as a diff.
// --help's meanings are joined back from their wrapped lines.
std::string HelpRows(const std::string& help) {
  std::string rows;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("  -")) {
      // The search starts behind the two-space indent and so finds the gap before the meaning: "
      // --seed N  Text" has it at 10, and the option is the 8 characters from 2.
      size_t gap = line.find("  ", 2);
      rows += (rows.empty() ? "" : "\n") + line.substr(2, gap - 2) + " | " + Trimmed(line.substr(gap));
    } else if (line.starts_with("  ") && !rows.empty()) {
      // A wrapped line continues the row begun last; indented text before the first option has no
      // row to join and is skipped.
      rows += " " + Trimmed(line);
    }
  }
  return rows;
}

// README's options table the same way, without its backticks.
std::string ReadmeRows(const std::string& readme) {
  std::string rows;
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| `-")) continue;
    size_t middle = line.find(" | ");
    // The first cell runs from behind the opening bar to the middle one, the second from there to
    // the last bar, so a bar inside the meaning stays part of it.
    rows += (rows.empty() ? "" : "\n") + Trimmed(line.substr(1, middle - 1)) + " | " +
            Trimmed(line.substr(middle + 3, line.rfind('|') - middle - 3));
  }
  return rows;
}

TEST(Options, ReadmeTableIsTheHelp) {
  std::string help = HelpRows(app::Usage(app::LoadHeroSetNames()));
  std::string readme = ReadmeRows(test::ReadFile(KITBASH_README));
  // Two empty strings would compare equal, so this asks for at least 20 line breaks, which is 21
  // rows.
  ASSERT_GE(std::count(help.begin(), help.end(), '\n'), 20);
  EXPECT_EQ(readme, help) << "README's options table should read as --help does (backticks may be added)";
}

TEST(Options, SuperAttackTakesTheDisplayOrTheCodeNameInAnyCase) {
  using Client::Characters::SuperAttackType;
  app::HeroSetNames sets = app::LoadHeroSetNames();
  for (auto [name, set] : std::vector<std::pair<const char*, SuperAttackType>>{{"Boulder", SuperAttackType::Hulk},
                                                                               {"boulder", SuperAttackType::Hulk},
                                                                               {"Hulk", SuperAttackType::Hulk},
                                                                               {"KESTREL", SuperAttackType::Batman},
                                                                               {"Crackle", SuperAttackType::Tor}}) {
    std::string error;
    auto options = app::ParseOptions({"--super-attack", name}, sets, &error);
    ASSERT_TRUE(options) << name << ": " << error;
    EXPECT_EQ(options->superAttack, set) << name;
  }
  std::string error;
  // The refusal lists the display names, so a code name such as Hulk is accepted above but not
  // offered here.
  EXPECT_FALSE(app::ParseOptions({"--super-attack", "Robin"}, sets, &error));
  EXPECT_EQ(error, "--super-attack needs one of Kestrel, Rampart, Quickstep, Boulder, Piston, Tangle, Zenith, Monolith, "
                   "Crackle");
}

// Options that ask for others, or exclude them, are refused by the parser itself.
TEST(Options, CombinationsAreCheckedByTheParser) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  for (const Case& c : std::vector<Case>{
           {{"--screenshot-at", "2"}, "--screenshot-at needs --screenshot PATH"},
           {{"--headless", "--screenshot", "x.png"}, "--screenshot draws frames, so it cannot be combined with --headless"},
           {{"--verify"}, "--verify needs --replay FILE"},
           {{"--autotap", "2,3"}, "a list of tap rates needs --report DIR"},
           {{"--report", "dir"}, "--report needs --autoplay N"},
           {{"--report-rows", "rows.csv"}, "--report-rows needs --autoplay N"},
           {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be combined"},
           {{"--frames"}, "--frames needs a whole number of at least 1"},
           {{"--bogus"}, "unknown option: --bogus"},
       }) {
    std::string error;
    // The hero set names are left empty, as none of these argument lists names a hero.
    EXPECT_FALSE(app::ParseOptions(c.args, {}, &error)) << c.says;
    EXPECT_EQ(error, c.says);
  }
}

// A recording keeps the command line that makes the same game, not where it was written to
// or how much the console said.
TEST(Options, TheRecordedCommandLineLeavesOutRecordAndVerbose) {
  std::string error;
  auto options = app::ParseOptions({"--verbose", "--seed", "3", "--record", "game.jsonl", "-h"}, {}, &error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->verbose);
  EXPECT_TRUE(options->help);
  EXPECT_EQ(options->record, "game.jsonl");
  // Both options still take effect in the fields above; --record is left out together with its
  // file name, while -h stays.
  EXPECT_EQ(options->args, (std::vector<std::string>{"--seed", "3", "-h"}));
}

}  // namespace
