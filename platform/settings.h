#pragma once
// Stored settings: ints, floats and strings by key, kept in memory until Save() writes
// them as one JSON file, atomically, in the per-user data directory.
//
// The file is the player's progress, so the store never loses it silently: a file it cannot
// parse is moved aside under its own timestamped name, a file it cannot read is never
// overwritten, and a value of the wrong kind is dropped only after a copy of the file is kept.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class SettingsStore {
 public:
  // How many damaged copies ("<file>.corrupt-<time>") are kept; older ones are removed.
  static constexpr int kKeptCopies = 5;

  SettingsStore() = default;  // in memory only: Save() writes nothing
  explicit SettingsStore(std::string file);

  // Reads the file. A file that does not parse is moved aside with one warning, and the store
  // starts empty; a file that exists but cannot be read is left alone (the store keeps its
  // values in memory only); a value the store cannot hold is dropped with one warning per key.
  void Load();
  // Writes the file when a value changed since the last write (or the last write failed):
  // temp file, fsync, rename, fsync the directory, then the WrittenHook. A failure logs one
  // error (none when the same values fail again) and returns false; the values stay in memory
  // for the next try.
  bool Save();

  bool Has(std::string_view key) const;
  // A value of another kind reads as this kind when it holds one exactly (5.0 and "5" are
  // the int 5); otherwise one warning per key, a copy of the file is kept, and `fallback`.
  int ReadInt(std::string_view key, int fallback = 0) const;
  float ReadFloat(std::string_view key, float fallback = 0.0f) const;
  std::string ReadString(std::string_view key, std::string_view fallback = "") const;
  void WriteInt(std::string_view key, int value);
  void WriteFloat(std::string_view key, float value);
  void WriteString(std::string_view key, std::string_view value);
  void Erase(std::string_view key);
  void EraseAll();

  const std::string& file() const { return _file; }
  bool lastWriteFailed() const { return _lastWriteFailed; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Set(std::string_view key, Value value);
  void MarkChanged();
  void ReadValues(const std::string& text);
  void MoveAside();
  // Copies the file aside once per load; false (and the file left alone) when that fails.
  bool KeepCopy() const;
  std::string NewCopyPath() const;
  void RemoveOldCopies() const;
  void ReportWrongKind(std::string_view key, const Value& value, const char* wanted) const;

  std::map<std::string, Value, std::less<>> _values;
  std::string _file;
  bool _dirty = false;
  bool _lastWriteFailed = false;
  bool _failureReported = false;  // for the values as they are
  // Problems are reported once; the copy of the file is made on the first one.
  mutable std::set<std::string, std::less<>> _reported;
  mutable std::string _copy;
  // The file holds what we could not read and could not keep a copy of: never overwrite it.
  mutable bool _leaveFileAlone = false;
};

// Runs after every file a store writes, moves aside or removes, with its path: the browser
// build copies it to the page's lasting storage, or drops it there once it is gone. False when
// that failed (a full quota): a save then counts as failed and is tried again at the next one.
// An empty function removes it.
std::function<bool(const std::string&)>& WrittenHook();

// The running engine's store.
namespace Settings {
SettingsStore& Store();
inline bool Has(std::string_view key) { return Store().Has(key); }
inline int ReadInt(std::string_view key, int fallback = 0) { return Store().ReadInt(key, fallback); }
inline float ReadFloat(std::string_view key, float fallback = 0.0f) { return Store().ReadFloat(key, fallback); }
inline std::string ReadString(std::string_view key, std::string_view fallback = "") {
  return Store().ReadString(key, fallback);
}
inline void WriteInt(std::string_view key, int value) { Store().WriteInt(key, value); }
inline void WriteFloat(std::string_view key, float value) { Store().WriteFloat(key, value); }
inline void WriteString(std::string_view key, std::string_view value) { Store().WriteString(key, value); }
inline void Erase(std::string_view key) { Store().Erase(key); }
inline bool Save() { return Store().Save(); }
}  // namespace Settings

}  // namespace platform
