#include "platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/log.h"
#include "platform/number_text.h"

namespace platform {

namespace {

constexpr size_t kLoggedValueLength = 200;

// The stored value of a JSON number, when the store's int or float can hold it.
std::optional<int> IntOf(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  int64_t v = value.get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<float> FloatOf(double v) {
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<double> NumberIn(std::string_view text) {
  double v = 0;
  auto [end, code] = ReadDouble(text.data(), text.data() + text.size(), v);
  if (code != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> WholeNumberOf(double v) {
  if (v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(v);
}

// The JSON parser rejects a whole file for one number beyond a double ("level": 1e400).
// Such numbers become null, so only that key is dropped.
std::string WithoutOverflowingNumbers(std::string text) {
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    size_t end = i + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-'))
      ++end;
    double v = 0;
    auto [stop, code] = ReadDouble(text.data() + i, text.data() + end, v);
    // Out of range is an overflow or an underflow; only an overflow fails the parser.
    if (code == std::errc::result_out_of_range && stop == text.data() + end &&
        std::isinf(std::strtod(text.substr(i, end - i).c_str(), nullptr))) {
      text.replace(i, end - i, "null");
      end = i + 4;
    }
    i = end - 1;
  }
  return text;
}

// Text the game stored may be cut mid-character; it is written with a replacement
// character there instead of failing the whole save.
std::string Dump(const nlohmann::json& value, int indent = -1) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TextOf(const std::variant<int, float, std::string>& value) {
  if (auto* v = std::get_if<int>(&value)) return std::to_string(*v);
  if (auto* v = std::get_if<float>(&value)) return nlohmann::json(*v).dump();
  return Dump(nlohmann::json(std::get<std::string>(value)));
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// The whole file; nothing when it is absent (a first run) and `error` set when it exists
// but cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string* error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) *error = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

std::function<bool(const std::string&)>& WrittenHook() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}

namespace {
// A copy aside is kept where the hook keeps files too; nothing to retry when that fails.
void Mirror(const std::string& path) {
  if (WrittenHook()) WrittenHook()(path);
}
}  // namespace

SettingsStore::SettingsStore(std::string file) : _file(std::move(file)) {}

void SettingsStore::Load() {
  _values.clear();
  _dirty = false;
  _reported.clear();
  _copy.clear();
  _leaveFileAlone = false;
  if (_file.empty()) return;
  std::string error;
  std::optional<std::string> text = ReadWhole(_file, &error);
  if (!error.empty()) {
    // Not a first run: the player's progress is in there. Never replace it with defaults.
    _leaveFileAlone = true;
    Log::Warning("Settings file " + _file + " exists but cannot be read (" + error +
                 "); playing with settings kept in memory only, the file is left as it is");
    return;
  }
  if (!text) return;  // first run
  ReadValues(*text);
}

void SettingsStore::ReadValues(const std::string& text) {
  // The store holds flat values; anything nested deeper than this is cut off while parsing,
  // so describing a dropped value cannot recurse through a hostile nesting (a million '[').
  constexpr int kDeepestKept = 16;
  auto shallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kDeepestKept; };
  nlohmann::json root = nlohmann::json::parse(WithoutOverflowingNumbers(text), shallow, false);
  if (root.is_discarded() || !root.is_object()) {
    MoveAside();
    return;
  }
  for (auto& [key, value] : root.items()) {
    std::optional<Value> stored;
    if (value.is_string()) {
      stored = value.get<std::string>();
    } else if (value.is_number_integer()) {
      if (auto v = IntOf(value)) stored = *v;
    } else if (value.is_number_float()) {
      // A whole number written as 1e9 or beyond int's range lands here: kept as a float, it
      // reads as an int only where it is one.
      if (auto v = FloatOf(value.get<double>())) stored = *v;
    }
    if (stored) {
      _values[key] = std::move(*stored);
      continue;
    }
    // Dropped from the store, so the next save would lose it: keep a copy first.
    bool copied = KeepCopy();
    _reported.insert(key);
    Log::Warning("Settings file " + _file + ": dropping \"" + Log::Clip(key, kLoggedValueLength) +
                 "\", whose value " + Log::Clip(value.is_null() ? "(null or a number out of range)" : Dump(value),
                                                kLoggedValueLength) +
                 " the store cannot hold" +
                 (copied ? "; the file is kept as " + _copy
                         : "; no copy could be kept, so the file is left as it is"));
  }
}

void SettingsStore::MoveAside() {
  std::string aside = NewCopyPath();
  if (::rename(_file.c_str(), aside.c_str()) != 0) {
    std::string error = std::strerror(errno);
    _leaveFileAlone = true;
    Log::Warning("Settings file " + _file + " could not be read, nor moved aside (" + error +
                 "); starting from defaults and leaving the file as it is");
    return;
  }
  Mirror(aside);
  Mirror(_file);  // gone now: the defaults' first save puts it back
  RemoveOldCopies();
  Log::Warning("Settings file " + _file + " could not be read; moved aside to " + aside +
               ", starting from defaults");
}

bool SettingsStore::KeepCopy() const {
  if (!_copy.empty()) return true;
  if (_leaveFileAlone) return false;
  std::string copy = NewCopyPath();
  std::error_code error;
  if (!std::filesystem::copy_file(_file, copy, error)) {
    std::filesystem::remove(copy, error);
    _leaveFileAlone = true;
    return false;
  }
  _copy = copy;
  Mirror(copy);
  RemoveOldCopies();
  return true;
}

std::string SettingsStore::NewCopyPath() const {
  std::string base = _file + ".corrupt-" + UtcStamp();
  std::string path = base;
  for (int n = 2; std::filesystem::exists(path); ++n) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%02d", n);
    path = base + suffix;
  }
  return path;
}

void SettingsStore::RemoveOldCopies() const {
  std::error_code error;
  std::filesystem::path file = _file;
  std::string prefix = file.filename().string() + ".corrupt-";
  std::vector<std::filesystem::path> copies;
  for (auto& entry : std::filesystem::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(entry.path());
  if (copies.size() <= static_cast<size_t>(kKeptCopies)) return;
  // The names sort by the time they were made.
  std::sort(copies.begin(), copies.end());
  for (size_t i = 0; i + kKeptCopies < copies.size(); ++i) {
    std::filesystem::remove(copies[i], error);
    Mirror(copies[i].string());
  }
}

void SettingsStore::ReportWrongKind(std::string_view key, const Value& value, const char* wanted) const {
  if (_reported.count(key)) return;
  _reported.insert(std::string(key));
  std::string where = _file.empty() ? std::string("Settings") : "Settings file " + _file;
  std::string note;
  if (!_file.empty())
    note = KeepCopy() ? "; the file is kept as " + _copy
                      : "; no copy could be kept, so the file is left as it is";
  Log::Warning(where + ": \"" + Log::Clip(key, kLoggedValueLength) + "\" holds " +
               Log::Clip(TextOf(value), kLoggedValueLength) + ", not " + wanted + "; using the default" + note);
}

bool SettingsStore::Save() {
  if (_file.empty() || _leaveFileAlone || !_dirty) return true;
  nlohmann::json root = nlohmann::json::object();
  for (auto& entry : _values) std::visit([&](auto& v) { root[entry.first] = v; }, entry.second);
  std::string text = Dump(root, 2) + "\n";

  std::string temp = _file + ".tmp";
  auto fail = [&](const char* step) {
    _lastWriteFailed = true;
    // A retry of the same values that fails again has nothing new to say.
    if (_failureReported) return false;
    _failureReported = true;
    Log::Error(std::string("Could not save settings to ") + _file + " (" + step + ": " +
               std::strerror(errno) + "); the game goes on and tries again at the next save");
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open");
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return fail("write");
  }
  if (::close(fd) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("close");
  }
  if (::rename(temp.c_str(), _file.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("rename");
  }
  SyncDirectory(std::filesystem::path(_file).parent_path());
  if (WrittenHook() && !WrittenHook()(_file)) {
    // On disk but not where it lasts (the page's storage refused it): kept dirty, so the next
    // save tries again even with nothing new.
    errno = ENOSPC;
    return fail("keep a lasting copy");
  }
  _dirty = false;
  _lastWriteFailed = false;
  _failureReported = false;
  return true;
}

bool SettingsStore::Has(std::string_view key) const { return _values.find(key) != _values.end(); }

int SettingsStore::ReadInt(std::string_view key, int fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  const Value& value = it->second;
  if (auto* v = std::get_if<int>(&value)) return *v;
  std::optional<int> whole;
  if (auto* v = std::get_if<float>(&value)) whole = WholeNumberOf(*v);
  if (auto* v = std::get_if<std::string>(&value))
    if (auto number = NumberIn(*v)) whole = WholeNumberOf(*number);
  if (whole) return *whole;
  ReportWrongKind(key, value, "a whole number");
  return fallback;
}

float SettingsStore::ReadFloat(std::string_view key, float fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  const Value& value = it->second;
  if (auto* v = std::get_if<float>(&value)) return *v;
  if (auto* v = std::get_if<int>(&value)) return static_cast<float>(*v);
  if (auto number = NumberIn(std::get<std::string>(value)))
    if (auto v = FloatOf(*number)) return *v;
  ReportWrongKind(key, value, "a number");
  return fallback;
}

std::string SettingsStore::ReadString(std::string_view key, std::string_view fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  // A number is its text: the reader of the record decides what to make of it.
  return TextOf(it->second);
}

void SettingsStore::Set(std::string_view key, Value value) {
  // A new value is reported afresh if it is of the wrong kind too.
  if (auto reported = _reported.find(key); reported != _reported.end()) _reported.erase(reported);
  auto it = _values.find(key);
  if (it != _values.end()) {
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
  MarkChanged();
}

void SettingsStore::MarkChanged() {
  _dirty = true;
  _failureReported = false;
}

void SettingsStore::WriteInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::WriteFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::WriteString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Erase(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  MarkChanged();
}

void SettingsStore::EraseAll() {
  if (_values.empty()) return;
  _values.clear();
  MarkChanged();
}

}  // namespace platform
