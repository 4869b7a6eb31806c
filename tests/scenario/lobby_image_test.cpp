// The first level's lobby drawn offscreen by the real game binary on a phone, a tall phone and
// a landscape screen.
#include <gtest/gtest.h>

#include "golden_image.h"
#include "test_support.h"

namespace {

TEST(LobbyImage, MatchesTheGoldenImageAtEveryShape) {
  for (const char* size : {"540x960", "412x915", "1280x720"}) {
    test::TempDir dir;
    std::filesystem::path shot = dir.path() / "lobby.png";
    std::string output;
    ASSERT_EQ(test::RunGame(std::string("--size ") + size + " --frames 90 --seed 1 --data-dir " + dir.str() +
                                " --screenshot " + shot.string(),
                            &output),
              0)
        << output;
    SCOPED_TRACE(size);
    test::ExpectMatchesGolden(shot, std::string("lobby_") + size + ".png");
  }
}

}  // namespace
