#pragma once
// Stored settings: ints, floats and strings by key, kept in memory until Save() writes
// them as one JSON file, atomically, in the per-user data directory.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SettingsStore {
 public:
  SettingsStore() = default;  // in memory only: Save() writes nothing
  explicit SettingsStore(std::filesystem::path file);

  // Reads the file. A file that does not parse is moved aside to "<file>.corrupt" with one
  // warning, and the store starts empty.
  void Load();
  // Writes the file: temp file, fsync, rename, fsync the directory. A failure logs one
  // error and returns false; the values stay in memory for the next try.
  bool Save();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& file() const { return _file; }
  bool dirty() const { return _dirty; }

 private:
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value, std::less<>> _values;
  std::filesystem::path _file;
  bool _dirty = false;
};

// Runs after every file a store writes, with its path: the browser build copies it to the
// page's lasting storage. An empty function removes it.
std::function<void(const std::filesystem::path&)>& WrittenHook();

// The running engine's store.
namespace Settings {
SettingsStore& Store();
inline bool HasKey(std::string_view key) { return Store().HasKey(key); }
inline int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
inline float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
inline std::string GetString(std::string_view key, std::string_view fallback = "") {
  return Store().GetString(key, fallback);
}
inline void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
inline void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
inline void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
inline void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
inline bool Save() { return Store().Save(); }
}  // namespace Settings

}  // namespace platform
