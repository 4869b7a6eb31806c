// Any settings file loads without a crash and gives every stored key a value of its kind;
// what Save then writes loads back to the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "model/stored_keys.h"
#include "platform/settings.h"

namespace {

const std::filesystem::path& Folder() {
  // Never destroyed: the clean-up at exit still needs it.
  static const std::filesystem::path* folder = [] {
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    // Every input is written and flushed twice: a folder in memory, where there is one,
    // keeps the flushes from setting the pace.
    const std::filesystem::path memory = "/dev/shm";
    auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    auto dir = base / ("kitbash-fuzz-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return new std::filesystem::path(dir);
  }();
  return *folder;
}

struct Read {
  int number;
  float fraction;
  std::string text;
  bool operator==(const Read&) const = default;
};

Read ReadKey(const platform::SettingsStore& store, const char* key) {
  return {store.ReadInt(key, -7), store.ReadFloat(key, -7.0f), store.ReadString(key, "absent")};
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
  store.WriteInt("fuzz.touched", 1);  // something to write
  if (!store.Save()) return 0;      // a file the store must leave alone

  platform::SettingsStore again(file);
  again.Load();
  for (size_t i = 0; i < std::size(before); ++i)
    fuzz::Check(ReadKey(again, Client::StoredKeys::kFixed[i].key) == before[i], "a saved value reads back the same");
  return 0;
}
