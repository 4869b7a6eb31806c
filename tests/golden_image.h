#pragma once
// Comparison of a drawn frame with a stored image under tests/golden/.
#include <filesystem>
#include <string>

namespace test {

// Fails the test when more than half a percent of the pixels of the PNG at `actualPng` differ
// from tests/golden/`goldenName` by more than 16 in a channel; then the actual image and a
// diff (differences in red over a dimmed copy) are left in ./golden-output. With
// KITBASH_UPDATE_GOLDEN=1 the stored image is replaced instead and the test skipped.
void ExpectMatchesGolden(const std::filesystem::path& actualPng, const std::string& goldenName);
// The mean difference per channel (out of 255) from tests/golden/`goldenName`; -1 when either
// image cannot be read or their sizes differ.
double MeanErrorFromGolden(const std::filesystem::path& actualPng, const std::string& goldenName);

}  // namespace test
