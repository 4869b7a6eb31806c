/*
 * Checks that text assets load by name with or without the extension, and that folders, absent
 * names and paths leading out of the assets folder give no value.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/resources.h"

using namespace platform;

TEST(Resources, TextIsFoundWithOrWithoutItsExtensionAndFoldersAreNotText) {
  auto nicknames = Resources::LoadText("Nicknames");
  ASSERT_TRUE(nicknames.has_value());
  EXPECT_FALSE(nicknames->empty());
  EXPECT_EQ(Resources::LoadText("Nicknames.txt"), nicknames);
  EXPECT_FALSE(Resources::LoadText("no-such-file").has_value());
  // The assets folder itself, or any folder, is not a text file.
  for (const char* folder : {"", ".", "./"}) EXPECT_FALSE(Resources::LoadText(folder).has_value()) << folder;
}

TEST(Resources, PathsOutsideTheAssetsFolderAreRefused) {
  for (const char* path : {"../CMakeLists.txt", "a/../../CMakeLists.txt", "/etc/hostname"}) {
    // A new capture for each path keeps the count at that path's own single error.
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
  }
}
