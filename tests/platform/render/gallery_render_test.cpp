// The gallery drawn offscreen by the real game binary, compared with a stored image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/image_file.h"
#include "golden_image.h"
#include "test_support.h"

using namespace platform;

namespace {

TEST(GalleryRender, MatchesTheGoldenImage) {
  test::TempDir dir;
  std::filesystem::path actualPath = dir.path() / "gallery.png";
  std::string output;
  int code = test::RunGame("--scene Gallery --size 270x480 --frames 60 --seed 1 --data-dir " + dir.str() +
                               " --screenshot " + actualPath.string(),
                           &output);
  ASSERT_EQ(code, 0) << output;
  test::ExpectMatchesGolden(actualPath, "gallery_270x480.png");
}

// A lower render scale draws the scene at fewer pixels, stretched to the window: softer edges,
// the same picture.
TEST(GalleryRender, AtHalfRenderScaleStaysCloseToTheGoldenImage) {
  test::TempDir dir;
  std::filesystem::path actualPath = dir.path() / "gallery.png";
  std::string output;
  ASSERT_EQ(test::RunGame("--scene Gallery --size 270x480 --frames 60 --seed 1 --render-scale 0.5 --data-dir " +
                              dir.str() + " --screenshot " + actualPath.string(),
                          &output),
            0)
      << output;
  double meanError = test::MeanErrorFromGolden(actualPath, "gallery_270x480.png");
  EXPECT_GE(meanError, 0.0) << "unreadable, or not the window's size";
  EXPECT_LT(meanError, 3.0);
  EXPECT_NE(meanError, 0.0) << "the scene was not drawn at the lower resolution";
}

class GameRun : public ::testing::Test {
 protected:
  void TearDown() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  test::TempDir dir;
  std::string output;
};

TEST_F(GameRun, HeadlessGalleryNeedsNoVideoAtAll) {
  // With no usable video driver, any window or GL use would fail the run.
  setenv("SDL_VIDEODRIVER", "none-at-all", 1);
  EXPECT_EQ(test::RunGame("--headless --scene Gallery --frames 90 --data-dir " + dir.str(), &output), 0) << output;
  EXPECT_EQ(output.find("error"), std::string::npos) << output;
}

// A font that is missing, too large, not a file or damaged stops the game with one line
// naming it, before anything reads past the end of it.
TEST_F(GameRun, ABadFontStopsTheGameNamingThePath) {
  std::string good = test::ReadFile(platform::Fonts::kDefaultPath);
  ASSERT_GT(good.size(), 300000u);
  std::vector<std::pair<std::string, std::string>> fonts = {
      {"/no/such/font.ttf", "not found"},
      {"/dev/zero", "not a regular file"},
      {dir.str(), "not a regular file"},
  };
  for (size_t length : {0, 11, 1000, 20000, 300000}) {
    std::string path = (dir.path() / ("cut-" + std::to_string(length) + ".ttf")).string();
    test::WriteFile(path, good.substr(0, length));
    fonts.push_back({path, ""});
  }
  for (auto& [path, problem] : fonts) {
    EXPECT_EQ(test::RunGame("--headless --frames 1 --font " + path + " --data-dir " + dir.str(), &output), 2) << path;
    EXPECT_NE(output.find("kitbash: font " + path + ": " + problem), std::string::npos) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
}

TEST_F(GameRun, AScreenshotNeedsDrawingAndWithoutAFrameCountIsOfTheFirstFrame) {
  EXPECT_EQ(test::RunGame("--headless --screenshot x.png --data-dir " + dir.str(), &output), 2);
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
  std::string shot = (dir.path() / "first.png").string();
  ASSERT_EQ(test::RunGame("--scene Gallery --size 200x200 --screenshot " + shot + " --data-dir " + dir.str(), &output), 0)
      << output;
  Image image;
  std::string error;
  EXPECT_TRUE(ReadPng(shot, &image, &error)) << error;
  EXPECT_EQ(image.width, 200);
  // A path that cannot be written is a failed run, not a silent success.
  EXPECT_EQ(test::RunGame("--scene Gallery --size 200x200 --screenshot /no/such/dir/x.png --data-dir " + dir.str(), &output), 1);
  EXPECT_NE(output.find("/no/such/dir/x.png"), std::string::npos) << output;
}

}  // namespace
