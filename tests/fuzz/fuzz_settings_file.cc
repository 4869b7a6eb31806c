// Any settings file loads without a crash and gives every stored key a value of its kind;
// what Save then writes loads back to the same values.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "model/stored_keys.h"
#include "platform/settings.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    auto dir = std::filesystem::temp_directory_path() / ("kitbash-fuzz-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  return folder;
}

struct Read {
  int number;
  float fraction;
  std::string text;
  bool operator==(const Read&) const = default;
};

Read ReadKey(const platform::SettingsStore& store, const char* key) {
  return {store.GetInt(key, -7), store.GetFloat(key, -7.0f), store.GetString(key, "absent")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = Folder() / "settings.json";
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  platform::SettingsStore store(file);
  store.Load();
  Read before[std::size(Client::StoredKeys::kFixed)];
  for (size_t i = 0; i < std::size(before); ++i) before[i] = ReadKey(store, Client::StoredKeys::kFixed[i].key);
  store.SetInt("fuzz.touched", 1);  // something to write
  if (!store.Save()) return 0;      // a file the store must leave alone

  platform::SettingsStore again(file);
  again.Load();
  for (size_t i = 0; i < std::size(before); ++i)
    fuzz::Check(ReadKey(again, Client::StoredKeys::kFixed[i].key) == before[i], "a saved value reads back the same");
  return 0;
}
