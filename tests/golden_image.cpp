/*
 * Compares a rendered PNG with a stored reference image and decides whether they are close enough.
 * Both public functions read the two files, require equal sizes and hand the pixels to one
 * comparison, which counts differing pixels, averages the error and paints a difference image. One
 * function turns the result into test failures and output files; the other only returns the
 * average. An environment variable makes the first overwrite the reference instead.
 */
#include "golden_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/image_file.h"

namespace test {

namespace {

constexpr int kChannelTolerance = 16;      // per channel, out of 255
// An 800 x 600 image has 480000 pixels, so up to 2400 may differ.
constexpr double kDifferingShare = 0.005;  // of all pixels

struct Comparison {
  int differing = 0;
  double meanError = 0;
  platform::Image diff;
};

// Both images must have the same size: the loop runs over `actual` and uses the same index in
// `expected`. Alpha is not compared.
Comparison Compare(const platform::Image& actual, const platform::Image& expected) {
  Comparison result;
  // Copied for its dimensions; the loop overwrites every pixel.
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
    auto dim = static_cast<uint8_t>((expected.rgba[i] + expected.rgba[i + 1] + expected.rgba[i + 2]) / 12);
    // Within the tolerance red reaches at most 63 + 16 * 8 = 191, so full 255 marks only pixels
    // that count as differing.
    result.diff.rgba[i] = worst > kChannelTolerance ? 255 : static_cast<uint8_t>(std::min(255, dim + worst * 8));
    result.diff.rgba[i + 1] = result.diff.rgba[i + 2] = dim;
    result.diff.rgba[i + 3] = 255;
  }
  result.meanError = total / (actual.rgba.size() / 4 * 3.0);
  return result;
}

}  // namespace

void ExpectMatchesGolden(const std::filesystem::path& actualPng, const std::string& goldenName) {
  const std::filesystem::path golden = std::filesystem::path(KITBASH_TESTS_DIR) / "golden" / goldenName;
  if (const char* update = std::getenv("KITBASH_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::copy_file(actualPng, golden, std::filesystem::copy_options::overwrite_existing);
    // Skipping, like the ASSERT lines below, returns from this function only; the calling test
    // goes on after the call.
    GTEST_SKIP() << "golden image written to " << golden;
  }
  platform::Image actual, expected;
  std::string error;
  ASSERT_TRUE(platform::ReadPng(actualPng.string(), &actual, &error)) << error;
  ASSERT_TRUE(platform::ReadPng(golden.string(), &expected, &error))
      << error << " (run with KITBASH_UPDATE_GOLDEN=1 to write it)";
  ASSERT_EQ(expected.width, actual.width);
  ASSERT_EQ(expected.height, actual.height);

  Comparison c = Compare(actual, expected);
  double share = static_cast<double>(c.differing) / (actual.width * actual.height);
  // The share alone decides; the mean error is just reported.
  if (share <= kDifferingShare) return;
  std::filesystem::path out = std::filesystem::current_path() / "golden-output";
  std::filesystem::create_directories(out);
  std::string stem = std::filesystem::path(goldenName).stem().string();
  std::filesystem::copy_file(actualPng, out / (stem + "_actual.png"), std::filesystem::copy_options::overwrite_existing);
  platform::WritePng((out / (stem + "_diff.png")).string(), c.diff, &error);
  ADD_FAILURE() << c.differing << " pixels (" << share * 100 << "%) differ by more than " << kChannelTolerance
                << "; mean error " << c.meanError << ". Actual and diff images: " << out;
}

double MeanErrorFromGolden(const std::filesystem::path& actualPng, const std::string& goldenName) {
  platform::Image actual, expected;
  std::string error;
  std::filesystem::path golden = std::filesystem::path(KITBASH_TESTS_DIR) / "golden" / goldenName;
  if (!platform::ReadPng(actualPng.string(), &actual, &error) || !platform::ReadPng(golden.string(), &expected, &error) ||
      actual.width != expected.width || actual.height != expected.height)
    return -1.0;
  return Compare(actual, expected).meanError;
}

}  // namespace test
