#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    store.WriteInt("money", 40);
    store.WriteFloat("speed", 1.25f);
    store.WriteString("pm.dressed-parts", "{\"list\":[\"a\"]}");
    ASSERT_TRUE(store.Save());
  }
  SettingsStore again(file);
  again.Load();
  EXPECT_EQ(again.ReadInt("money"), 40);
  EXPECT_FLOAT_EQ(again.ReadFloat("speed"), 1.25f);
  EXPECT_EQ(again.ReadString("pm.dressed-parts"), "{\"list\":[\"a\"]}");
  EXPECT_FALSE(again.Has("level"));
  EXPECT_EQ(again.ReadInt("level", 7), 7);
  EXPECT_EQ(again.ReadInt("pm.dressed-parts", 3), 3) << "a key of another kind reads as absent";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json.tmp"));
}

std::vector<std::filesystem::path> CopiesIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> copies;
  for (auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0) copies.push_back(entry.path());
  std::sort(copies.begin(), copies.end());
  return copies;
}

TEST(SettingsTest, CorruptFileIsMovedAsideWithOneWarningAndEveryCopyIsKept) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  const std::vector<std::string> texts = {"{\"money\": 4", "[1, 2]", "\x01\x02garbage"};
  for (const std::string& text : texts) {
    test::WriteFile(file, text);
    LogCapture log;
    SettingsStore store(file);
    store.Load();
    EXPECT_FALSE(store.Has("money")) << text;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << text;
    EXPECT_TRUE(log.Contains("moved aside to " + file.string() + ".corrupt-")) << text;
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  auto copies = CopiesIn(dir.path());
  ASSERT_EQ(copies.size(), texts.size()) << "a later corruption must not replace an earlier copy";
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(test::ReadFile(copies[i]), texts[i]);

  for (int i = 0; i < SettingsStore::kKeptCopies; ++i) {
    test::WriteFile(file, "nope");
    SettingsStore(file).Load();
  }
  EXPECT_EQ(CopiesIn(dir.path()).size(), static_cast<size_t>(SettingsStore::kKeptCopies)) << "only the newest few";
}

// A value stored in another form than the game writes is read as what it holds; anything
// else warns once, keeps a copy of the file and falls back, and the other keys stay.
TEST(SettingsTest, NumbersInAnotherFormReadAsTheirValue) {
  struct Case {
    std::string stored;
    int level;      // ReadInt("level", -1)
    bool warns;     // one warning, and a copy of the file holds the stored text
  };
  const Case cases[] = {
      {"5", 5, false},          {"5.0", 5, false},          {"\"5\"", 5, false},
      {"\"-2\"", -2, false},    {"5.7", -1, true},          {"\"5 apples\"", -1, true},
      {"99999999999", -1, true}, {"1e400", -1, true},      {"-1e400", -1, true},
      {"\"1e400\"", -1, true},  {"true", -1, true},         {"[5]", -1, true},
      {"{\"n\":5}", -1, true},  {"null", -1, true},
      {std::string(1'000'000, '[') + std::string(1'000'000, ']'), -1, true},  // nested a million deep
  };
  for (const Case& k : cases) {
    test::TempDir dir;
    auto file = dir.path() / "settings.json";
    std::string text = "{\"money\": 12, \"level\": " + k.stored + ", \"name\": \"1e400\"}";
    const std::string shown = k.stored.substr(0, 40);
    test::WriteFile(file, text);
    LogCapture log;
    SettingsStore store(file);
    store.Load();
    EXPECT_EQ(store.ReadInt("level", -1), k.level) << shown;
    EXPECT_EQ(store.ReadInt("level", -1), k.level) << shown;  // read twice, reported once
    EXPECT_EQ(store.ReadInt("money"), 12) << shown;
    EXPECT_EQ(store.ReadString("name"), "1e400") << shown;
    EXPECT_EQ(log.Count(LogLevel::Warning), k.warns ? 1 : 0) << shown;
    auto copies = CopiesIn(dir.path());
    ASSERT_EQ(copies.size(), k.warns ? 1u : 0u) << shown;
    if (k.warns) {
      EXPECT_EQ(test::ReadFile(copies[0]), text);
      EXPECT_TRUE(log.Contains(copies[0].string())) << shown;
    }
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
  for (const char* key : {"money", "debt", "speed"}) EXPECT_FALSE(store.Has(key)) << key;
  EXPECT_EQ(store.ReadInt("level"), 3);
  EXPECT_FLOAT_EQ(store.ReadFloat("rate"), 0.5f);
}

// A file that is there but cannot be read is the player's progress, not a first run.
TEST(SettingsTest, UnreadableFileIsReportedAndNeverOverwritten) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  std::filesystem::create_directory(file);  // unreadable as a file, also for root
  test::WriteFile(file / "inside", "kept");
  LogCapture log;
  SettingsStore store(file);
  store.Load();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("cannot be read")) << "the warning names the problem";
  store.WriteInt("level", 2);
  EXPECT_TRUE(store.Save()) << "the game plays on in memory";
  EXPECT_EQ(store.ReadInt("level"), 2);
  EXPECT_EQ(test::ReadFile(file / "inside"), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json.tmp"));
}

// One quit flushes twice (focus loss, then shutdown): only a change is written.
TEST(SettingsTest, SaveWritesOnlyWhenAValueChanged) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  SettingsStore store(file);
  store.Load();
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing to write on a first run";
  store.WriteInt("level", 3);
  store.WriteString("name", "x");
  EXPECT_TRUE(store.Save());
  std::filesystem::remove(file);  // a write now would bring it back
  store.WriteInt("level", 3);
  store.WriteString("name", "x");
  store.Erase("missing");
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(file)) << "the same values again are no change";
  store.WriteInt("level", 4);
  store.WriteString("cut", "\xe2\x82");  // text cut inside a character still saves
  EXPECT_TRUE(store.Save());
  SettingsStore again(file);
  again.Load();
  EXPECT_EQ(again.ReadInt("level"), 4);
}

TEST(SettingsTest, FailedFlushLogsOneErrorKeepsValuesAndRetries) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  SettingsStore store(file);
  store.WriteInt("money", 9);
  // A folder where the temp file should go makes the write fail, also for root.
  std::filesystem::create_directory(dir.path() / "settings.json.tmp");
  {
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the same values failing again say nothing new";
    store.WriteInt("money", 10);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "new values failing are reported";
  }
  std::filesystem::remove(dir.path() / "settings.json.tmp");
  EXPECT_TRUE(store.Save());
  SettingsStore again(file);
  again.Load();
  EXPECT_EQ(again.ReadInt("money"), 10);
}

// The page's storage (the written hook) is where the file lasts: a copy it refuses (a full
// quota) fails the save, which is tried again at the next one even with nothing new; damaged
// copies made aside and removed reach it too.
TEST(SettingsTest, AFileTheLastingStorageRefusesIsSavedAgainAndCopiesAsideReachIt) {
  test::TempDir dir;
  auto file = dir.path() / "settings.json";
  std::vector<std::string> seen;  // the files the hook was told of, "-" before a removed one
  bool refuse = true;
  WrittenHook() = [&](const std::string& path) {
    seen.push_back((std::filesystem::exists(path) ? "" : "-") + path);
    return !refuse;
  };
  struct Unhook {
    ~Unhook() { WrittenHook() = nullptr; }
  } unhook;
  SettingsStore store(file);
  store.WriteInt("money", 9);
  {
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.lastWriteFailed());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  refuse = false;
  EXPECT_TRUE(store.Save()) << "tried again with no value changed";
  EXPECT_FALSE(store.lastWriteFailed());
  EXPECT_EQ(seen, (std::vector<std::string>{file.string(), file.string()}));

  seen.clear();
  test::WriteFile(file, "{\"money\": 4");
  LogCapture quiet;
  SettingsStore(file).Load();
  auto copies = CopiesIn(dir.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(seen, (std::vector<std::string>{copies[0].string(), "-" + file.string()}));
  for (int i = 0; i < SettingsStore::kKeptCopies; ++i) {
    test::WriteFile(file, "nope");
    SettingsStore(file).Load();
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), "-" + copies[0].string()), seen.end()) << "the oldest copy leaves it";
}
