// The gallery drawn offscreen by the real game binary, compared with a stored image.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <cstdlib>
#include <filesystem>

#include "platform/render/font.h"
#include "platform/render/image_file.h"
#include "test_support.h"

using namespace platform;

namespace {

const std::filesystem::path kGolden = std::filesystem::path(KITBASH_TESTS_DIR) / "golden" / "gallery_270x480.png";
constexpr int kChannelTolerance = 16;      // per channel, out of 255
constexpr double kDifferingShare = 0.005;  // of all pixels

struct Comparison {
  int differing = 0;
  double meanError = 0;
  Image diff;
};

Comparison Compare(const Image& actual, const Image& expected) {
  Comparison result;
  result.diff = actual;
  double total = 0;
  for (size_t i = 0; i < actual.rgba.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      int d = std::abs(actual.rgba[i + c] - expected.rgba[i + c]);
      worst = std::max(worst, d);
      total += d;
    }
    if (worst > kChannelTolerance) ++result.differing;
    // Differences in red over a dimmed copy of the expected image.
    auto dim = static_cast<uint8_t>((expected.rgba[i] + expected.rgba[i + 1] + expected.rgba[i + 2]) / 12);
    result.diff.rgba[i] = worst > kChannelTolerance ? 255 : static_cast<uint8_t>(std::min(255, dim + worst * 8));
    result.diff.rgba[i + 1] = result.diff.rgba[i + 2] = dim;
    result.diff.rgba[i + 3] = 255;
  }
  result.meanError = total / (actual.rgba.size() / 4 * 3.0);
  return result;
}

TEST(GalleryRender, MatchesTheGoldenImage) {
  test::TempDir dir;
  std::filesystem::path actualPath = dir.path() / "gallery.png";
  std::string output;
  int code = test::RunGame("--scene Gallery --size 270x480 --frames 60 --seed 1 --data-dir " + dir.str() +
                               " --screenshot " + actualPath.string(),
                           &output);
  ASSERT_EQ(code, 0) << output;
  Image actual;
  std::string error;
  ASSERT_TRUE(ReadPng(actualPath.string(), &actual, &error)) << error;
  ASSERT_EQ(actual.width, 270);
  ASSERT_EQ(actual.height, 480);

  if (const char* update = std::getenv("KITBASH_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::copy_file(actualPath, kGolden, std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden image written to " << kGolden;
  }
  Image expected;
  ASSERT_TRUE(ReadPng(kGolden.string(), &expected, &error))
      << error << " (run with KITBASH_UPDATE_GOLDEN=1 to write it)";
  ASSERT_EQ(expected.width, actual.width);
  ASSERT_EQ(expected.height, actual.height);

  Comparison c = Compare(actual, expected);
  double share = static_cast<double>(c.differing) / (actual.width * actual.height);
  if (share > kDifferingShare) {
    std::filesystem::path out = std::filesystem::current_path() / "golden-output";
    std::filesystem::create_directories(out);
    std::filesystem::copy_file(actualPath, out / "gallery_actual.png", std::filesystem::copy_options::overwrite_existing);
    WritePng((out / "gallery_diff.png").string(), c.diff, &error);
    ADD_FAILURE() << c.differing << " pixels (" << share * 100 << "%) differ by more than " << kChannelTolerance
                  << "; mean error " << c.meanError << ". Actual and diff images: " << out;
  }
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
  ASSERT_EQ(test::RunGame("--scene Gallery --size 96x96 --screenshot " + shot + " --data-dir " + dir.str(), &output), 0)
      << output;
  Image image;
  std::string error;
  EXPECT_TRUE(ReadPng(shot, &image, &error)) << error;
  EXPECT_EQ(image.width, 96);
  // A path that cannot be written is a failed run, not a silent success.
  EXPECT_EQ(test::RunGame("--scene Gallery --size 96x96 --screenshot /no/such/dir/x.png --data-dir " + dir.str(), &output), 1);
  EXPECT_NE(output.find("/no/such/dir/x.png"), std::string::npos) << output;
}

}  // namespace
