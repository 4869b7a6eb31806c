// Whatever a stored value holds, the game starts, says at most once per key what it could
// not use, and plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_process.h"
#include "model/stored_keys.h"
#include "test_support.h"

namespace {

// Counts the lines that hold both `a` and `b`, in either order. Text after the last newline is not
// counted.
int LinesWith(const std::string& output, const std::string& a, const std::string& b) {
  int count = 0;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = output.substr(start, end - start);
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++count;
  }
  return count;
}

TEST(Reliability, BadStoredValuesStartAPlayableGameWithOneWarningAtMost) {
  using Client::StoredKeys::StoredKind;
  struct Key {
    std::string name;
    StoredKind kind;
  };
  std::vector<Key> keys;
  for (const auto& fixed : Client::StoredKeys::kFixed) keys.push_back({fixed.key, fixed.kind});
  // Keys that come from the configuration: a slot tab and an element.
  keys.push_back({"tab.heads", StoredKind::Record});
  keys.push_back({"pm.part.batman.head", StoredKind::Record});

  // The quotes are part of the value, so this is a valid JSON string of 100,000 digits.
  const std::string longText = "\"" + std::string(100'000, '7') + "\"";
  // The brackets balance, so only the depth is unusual: a parser that recurses once per level
  // could run out of stack.
  const std::string deepNesting = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  // Each entry is raw JSON text, pasted into the file unquoted; 1e400 is beyond the range of a
  // double.
  const std::vector<std::string> anyKind = {"true", "null", "[1, 2]", "{\"a\": {\"b\": []}}", longText,
                                            "\"\"", "\"\\u0000\\ud800\"", "1e400", "-1e400", "99999999999999999999",
                                            deepNesting};
  const std::vector<std::string> forInts = {"\"abc\"", "\"5x\"", "-5", "-2147483648", "2147483647", "0.5", "\"9e9\""};
  // A record is stored as JSON text inside a JSON string, hence the double escaping: the third
  // value unescapes to {"list":[ and breaks off there.
  const std::vector<std::string> forRecords = {"5", "-5", "\"{\\\"list\\\":[\"", "\"[]\"", "\"{\\\"isOpenArray\\\":7}\"",
                                               "\"{\\\"attackSpeed\\\":1e400}\""};
  for (const Key& key : keys) {
    std::vector<std::string> values = anyKind;
    const auto& more = key.kind == StoredKind::Int ? forInts : forRecords;
    values.insert(values.end(), more.begin(), more.end());
    for (const std::string& value : values) {
      test::TempDir dir;
      test::WriteFile(dir.path() / "settings.json", "{\"" + key.name + "\": " + value + "}");
      test::GameProcess game({{"--headless", "--autoplay", "1", "--data-dir", dir.str()}});
      std::string shown = key.name + " = " + value.substr(0, 60);
      // Wait() has to come before output() is checked, since it reads the rest of the output. A
      // crash shows as 128 + the signal, so 139 for SIGSEGV.
      ASSERT_EQ(game.Wait(), 0) << shown << "\n" << game.output().substr(0, 4000);
      const std::string& out = game.output();
      EXPECT_NE(out.find("level "), std::string::npos) << shown << ": a level was played\n" << out.substr(0, 4000);
      EXPECT_LE(LinesWith(out, "warning", key.name), 1) << shown << "\n" << out.substr(0, 4000);
      // longText alone is 100,002 characters, so echoing it once would break this limit.
      EXPECT_LT(out.size(), 20'000u) << shown << ": stored values are not echoed whole";
    }
  }
}

}  // namespace
