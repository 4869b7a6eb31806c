#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/log.h"
#include "test_support.h"

using namespace platform;

namespace {

// A device opened ahead keeps what the game asks for meanwhile and plays it once taken over;
// one that cannot open says why and leaves the null back end.
TEST(AudioDevice, OpenedAheadPlaysWhatWasAskedMeanwhile) {
  test::TempDir dir;
  std::string file = (dir.path() / "out.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    Audio audio;
    audio.OpenDeviceAhead();
    EXPECT_TRUE(audio.active());
    audio.AddSound("tone", std::vector<int16_t>(Audio::kSampleRate, 12000));
    audio.PlayMusic("tone", 0.0f);
    std::string error;
    if (!audio.FinishOpening(true, &error)) GTEST_SKIP() << error;
    EXPECT_FALSE(audio.opening());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  std::string bytes = test::ReadFile(file);
  ASSERT_FALSE(bytes.empty());
  EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos);

  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio audio;
  audio.OpenDeviceAhead();
  audio.AddSound("tone", std::vector<int16_t>(100, 1));
  std::string error;
  EXPECT_FALSE(audio.FinishOpening(true, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(audio.active());
  EXPECT_EQ(audio.bytesHeld(), 0u);
}

// A device the sound library cannot find: its own complaints (ALSA's, a dozen lines) go into our
// log as one line, and nothing reaches the console; the game's warning says what matters.
TEST(AudioDevice, TheSoundLibrarysComplaintsGoToTheLogNotTheConsole) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:97", 1);
  test::TempDir dir;
  std::string console = (dir.path() / "stderr.txt").string();
  int saved = dup(2);
  int file = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, 2);
  std::string error;
  bool opened;
  LogCapture log;
  {
    Audio audio;
    opened = audio.OpenDevice(&error);
  }
  dup2(saved, 2);
  close(saved);
  close(file);
  unsetenv("AUDIODEV");
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(opened);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(test::ReadFile(console), "");
  int fromAlsa = 0;
  for (const LogLine& line : log.lines()) fromAlsa += line.text.starts_with("ALSA: ");
  EXPECT_LE(fromAlsa, 1);
}

}  // namespace
