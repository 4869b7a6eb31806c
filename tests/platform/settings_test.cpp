#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;

TEST(SettingsTest, ValuesSurviveAFlushAndANewStore) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  {
    SettingsStore store(file);
    store.Load();
    store.SetInt("money", 40);
    store.SetFloat("speed", 1.25f);
    store.SetString("pm.dressed-parts", "{\"list\":[\"a\"]}");
    ASSERT_TRUE(store.Save());
  }
  SettingsStore again(file);
  again.Load();
  EXPECT_EQ(again.GetInt("money"), 40);
  EXPECT_FLOAT_EQ(again.GetFloat("speed"), 1.25f);
  EXPECT_EQ(again.GetString("pm.dressed-parts"), "{\"list\":[\"a\"]}");
  EXPECT_FALSE(again.HasKey("level"));
  EXPECT_EQ(again.GetInt("level", 7), 7);
  EXPECT_EQ(again.GetInt("pm.dressed-parts", 3), 3) << "a key of another kind reads as absent";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json.tmp"));
}

TEST(SettingsTest, CorruptFileIsMovedAsideWithOneWarning) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  for (const char* text : {"{\"money\": 4", "[1, 2]", "\x01\x02garbage"}) {
    test::WriteFile(file, text);
    LogCapture log;
    SettingsStore store(file);
    store.Load();
    EXPECT_FALSE(store.HasKey("money")) << text;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << text;
    EXPECT_TRUE(log.Contains("settings.json.corrupt")) << text;
    EXPECT_EQ(test::ReadFile(dir.path() / "settings.json.corrupt"), text);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST(SettingsTest, NumbersTheStoreCannotHoldAreDroppedWithAWarning) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  test::WriteFile(file, "{\"money\": 4294967296, \"debt\": -3000000000, \"speed\": 1e300, \"level\": 3, \"rate\": 0.5}");
  LogCapture log;
  SettingsStore store(file);
  store.Load();
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  for (const char* key : {"money", "debt", "speed"}) EXPECT_FALSE(store.HasKey(key)) << key;
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("rate"), 0.5f);
}

TEST(SettingsTest, FailedFlushLogsOneErrorKeepsValuesAndRetries) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  SettingsStore store(file);
  store.SetInt("money", 9);
  // A folder where the temp file should go makes the write fail, also for root.
  std::filesystem::create_directory(dir.path() / "settings.json.tmp");
  {
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(file.string()));
  }
  std::filesystem::remove(dir.path() / "settings.json.tmp");
  EXPECT_TRUE(store.Save());
  SettingsStore again(file);
  again.Load();
  EXPECT_EQ(again.GetInt("money"), 9);
}
