// Recorded games replay to the frame; damaged or foreign recordings fail clearly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Bot runs over wins and a loss, and a fight with super attacks: each replays with every
// frame's state identical, from the stored progress it started with.
TEST(Replay, RecordedGamesReplayFrameIdentical) {
  struct Case {
    std::string args;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      {"--autoplay 2 --autotap 4 --seed 1", {"level 1: win after", "level 2: win after"}},
      {"--autoplay 1 --autotap 0 --seed 2", {"level 1: loss after"}},
      {"--scene Battle --super-attack Hulk --autotap 4", {"super attack Boulder:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    test::TempDir dir;
    std::string recording = (dir.path() / "game.jsonl").string();
    std::string output;
    ASSERT_EQ(test::RunGame("--headless " + c.args + " --data-dir " + dir.str() + " --record " + recording, &output), 0)
        << output;
    for (const std::string& text : c.seen) EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
    std::string settingsAfter = test::ReadFile(dir.path() / "settings.json");

    ASSERT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 0) << output;
    EXPECT_NE(output.find("frames identical"), std::string::npos) << output;
    // The replay plays on its own copy of the save: the player's file is left as it was.
    EXPECT_EQ(test::ReadFile(dir.path() / "settings.json"), settingsAfter);
  }
}

TEST(Replay, ATamperedRecordingNamesItsFirstDifferingFrame) {
  test::TempDir dir;
  std::string recording = (dir.path() / "game.jsonl").string();
  std::string output;
  ASSERT_EQ(test::RunGame("--headless --scene Battle --frames 400 --autotap 4 --data-dir " + dir.str() + " --record " +
                              recording,
                          &output),
            0)
      << output;
  std::string text = test::ReadFile(recording);
  size_t line = text.find("\"f\":300,\"h\":\"");
  ASSERT_NE(line, std::string::npos);
  std::string tampered = text;
  tampered[line + 14] = tampered[line + 14] == '0' ? '1' : '0';  // one digit of frame 300's hash
  test::WriteFile(recording, tampered);
  EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 1) << output;
  EXPECT_NE(output.find("differs from the recording at frame 300"), std::string::npos) << output;

  // The taps left out: the game goes another way, found at the first frame it shows.
  std::istringstream lines(text);
  std::string withoutTaps;
  for (std::string kept; std::getline(lines, kept);)
    if (kept.find("\"e\":") == std::string::npos) withoutTaps += kept + "\n";
  test::WriteFile(recording, withoutTaps);
  EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 1) << output;
  EXPECT_NE(output.find("differs from the recording at frame"), std::string::npos) << output;
}

TEST(Replay, DamagedOrForeignRecordingsFailWithExitTwo) {
  const std::string header =
      R"({"replay":1,"build":")" KITBASH_VERSION R"(","seed":1,"fixedStep":true,"args":["--headless"]})";
  struct Case {
    std::string text;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"", "empty"},
      {"garbage\n", "line 1: not JSON"},
      {R"({"replay":2,"build":"x","seed":1,"fixedStep":true,"args":[]})", "format 2"},
      {R"({"replay":1,"seed":1})", "header needs"},
      {R"({"replay":1,"build":"0.0.1","seed":1,"fixedStep":true,"args":[]})", "made by build 0.0.1"},
      {R"({"replay":1,"build":")" KITBASH_VERSION R"(","seed":1,"fixedStep":true,"args":["--bogus"]})",
       "command line this game does not take"},
      {header + "\n" + R"({"f":5,"e":"jump"})", "line 2: unknown event"},
      {header + "\n" + R"({"f":5,"e":"key-down","k":"Q"})", "line 2: unknown key"},
      {header + "\n" + R"({"f":5,"dt":0.1,"h":"12"})", "16-digit hash"},
      {header + "\n" + R"({"f":5,"dt":0.1,"h":"0000000000000000"})" + "\n" + R"({"f":4,"dt":0.1,"h":"0000000000000000"})",
       "line 3: frame 4 comes after frame 5"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string path = (dir.path() / "bad.jsonl").string();
    test::WriteFile(path, c.text);
    std::string output;
    EXPECT_EQ(test::RunGame("--headless --replay " + path, &output), 2) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
  std::string output;
  EXPECT_EQ(test::RunGame("--headless --replay " + dir.str(), &output), 2) << output;
  EXPECT_NE(output.find("cannot read the recording"), std::string::npos) << output;
}

}  // namespace
