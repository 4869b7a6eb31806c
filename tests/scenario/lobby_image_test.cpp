// The first level's lobby drawn offscreen by the real game binary at the phone's size.
#include <gtest/gtest.h>

#include "golden_image.h"
#include "test_support.h"

namespace {

TEST(LobbyImage, MatchesTheGoldenImage) {
  test::TempDir dir;
  std::filesystem::path shot = dir.path() / "lobby.png";
  std::string output;
  ASSERT_EQ(test::RunGame("--size 540x960 --frames 90 --seed 1 --data-dir " + dir.str() + " --screenshot " + shot.string(),
                          &output),
            0)
      << output;
  test::ExpectMatchesGolden(shot, "lobby_540x960.png");
}

}  // namespace
