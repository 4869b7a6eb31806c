// Recorded games replay to the frame; damaged or foreign recordings fail clearly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/replay_file.h"
#include "test_support.h"

namespace {

// A recording with its closing line made again for what it now holds, as the game would have
// written it: a change then shows in the replay, not only in the hash.
std::string Resealed(const std::string& text) {
  size_t last = text.rfind("{\"end\"");
  std::string body = text.substr(0, last);
  int frames = 0;
  for (size_t at = body.find("\"h\":"); at != std::string::npos; at = body.find("\"h\":", at + 1)) ++frames;
  platform::StateHasher hasher;
  hasher.Add(std::string_view(body));
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(hasher.value()));
  return body + "{\"end\":true,\"frames\":" + std::to_string(frames) + ",\"hash\":\"" + hash + "\"}\n";
}

// A short fight, recorded into `dir`; its text.
std::string RecordedFight(const test::TempDir& dir, const std::string& recording) {
  std::string output;
  EXPECT_EQ(test::RunGame("--headless --scene Battle --frames 400 --autotap 4 --data-dir " + dir.str() + " --record " +
                              recording,
                          &output),
            0)
      << output;
  return test::ReadFile(recording);
}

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
  std::string text = RecordedFight(dir, recording);
  size_t line = text.find("\"f\":300,\"h\":\"");
  ASSERT_NE(line, std::string::npos);
  std::string tampered = text;
  tampered[line + 14] = tampered[line + 14] == '0' ? '1' : '0';  // one digit of frame 300's hash
  std::string output;
  test::WriteFile(recording, tampered);
  EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 2) << output;
  EXPECT_NE(output.find("changed after it was written"), std::string::npos) << output;
  test::WriteFile(recording, Resealed(tampered));
  EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 1) << output;
  EXPECT_NE(output.find("differs from the recording at frame 300"), std::string::npos) << output;

  // The taps left out: the game goes another way, found at the first frame it shows.
  std::istringstream lines(text);
  std::string withoutTaps;
  for (std::string kept; std::getline(lines, kept);)
    if (kept.find("\"e\":") == std::string::npos) withoutTaps += kept + "\n";
  test::WriteFile(recording, Resealed(withoutTaps));
  EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 1) << output;
  EXPECT_NE(output.find("differs from the recording at frame"), std::string::npos) << output;

  // Every frame's time step made 0: the state hashes alone would still match.
  std::string still;
  std::istringstream frames(text);
  for (std::string kept; std::getline(frames, kept);) {
    size_t dt = kept.find("\"dt\":");
    if (dt != std::string::npos) kept.replace(dt + 5, kept.find(',', dt) - dt - 5, "0");
    still += kept + "\n";
  }
  test::WriteFile(recording, Resealed(still));
  EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 1) << output;
  EXPECT_NE(output.find("differs from the recording at frame 1"), std::string::npos) << output;
}

// A recording cut short (a kill, a full disk) is told from a whole one: --verify says where it
// ends and fails; played without --verify, its frames still play.
TEST(Replay, ACutRecordingEndsEarlyUnderVerify) {
  test::TempDir dir;
  std::string recording = (dir.path() / "game.jsonl").string();
  std::string text = RecordedFight(dir, recording);
  size_t cut = 0;
  for (int line = 0; line < 200; ++line) cut = text.find('\n', cut) + 1;
  std::string kept = text.substr(0, cut);
  std::vector<test::Match> frameLines = test::FindAll(kept, R"("f":(\d+),"h")");
  ASSERT_FALSE(frameLines.empty());
  std::string frame = frameLines.back()[1];
  struct Case {
    std::string text, says;
  };
  for (const Case& c : {Case{kept, "the recording ends early, at frame " + frame},
                        Case{text.substr(0, text.find('\n') + 1), "the recording ends early, at frame 0"}}) {
    test::WriteFile(recording, c.text);
    std::string output;
    EXPECT_EQ(test::RunGame("--headless --replay " + recording + " --verify", &output), 1) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
    EXPECT_EQ(test::RunGame("--headless --replay " + recording, &output), 0) << output;
  }
}

TEST(Replay, DamagedOrForeignRecordingsFailWithExitTwo) {
  const std::string header =
      R"({"replay":2,"build":")" KITBASH_VERSION R"(","seed":1,"fixedStep":true,"args":["--headless"]})";
  struct Case {
    std::string text;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"", "empty"},
      {"garbage\n", "line 1: not JSON"},
      {R"({"replay":3,"build":"x","seed":1,"fixedStep":true,"args":[]})", "format 3"},
      {R"({"replay":1,"build":"x","seed":1,"fixedStep":true,"args":[]})", "format 1, this game reads format 2"},
      {R"({"replay":2,"seed":1})", "header needs"},
      {R"({"replay":2,"build":"0.0.1","seed":1,"fixedStep":true,"args":[]})", "made by build 0.0.1"},
      {R"({"replay":2,"build":")" KITBASH_VERSION R"(","seed":1,"fixedStep":true,"args":["--bogus"]})",
       "command line this game does not take"},
      {header + "\n" + R"({"f":5,"e":"jump"})", "line 2: unknown event"},
      {header + "\n" + R"({"f":5,"e":"key-down","k":"Q"})", "line 2: unknown key"},
      {header + "\n" + R"({"f":5,"dt":0.1,"h":"12"})", "16-digit hash"},
      {header + "\n" + R"({"f":5,"dt":0.1,"h":"0000000000000000"})" + "\n" + R"({"f":4,"dt":0.1,"h":"0000000000000000"})",
       "line 3: frame 4 comes after frame 5"},
      {header + "\n" + R"({"end":true,"frames":3,"hash":"0000000000000000"})", "line 2: the closing line counts 3 frames"},
      {header + "\n" + R"({"end":true,"frames":0})", "line 2: the closing line needs frames and a 16-digit hash"},
      {Resealed(header + "\n") + R"({"f":5,"dt":0.1,"h":"0000000000000000"})", "line 3: a line after the closing line"},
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
