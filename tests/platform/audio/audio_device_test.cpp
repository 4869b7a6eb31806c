#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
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

}  // namespace
