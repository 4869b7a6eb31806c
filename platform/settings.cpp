#include "platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {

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

std::optional<float> FloatOf(const nlohmann::json& value) {
  double v = value.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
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

void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::function<void(const std::filesystem::path&)>& WrittenHook() {
  static std::function<void(const std::filesystem::path&)> hook;
  return hook;
}

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {}

void SettingsStore::Load() {
  _values.clear();
  _dirty = false;
  if (_file.empty()) return;
  std::ifstream in(_file, std::ios::binary);
  if (!in) return;  // first run
  std::stringstream text;
  text << in.rdbuf();
  in.close();

  nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    std::filesystem::path aside = _file;
    aside += ".corrupt";
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    Log::Warning("Settings file " + _file.string() + " could not be read; moved aside to " + aside.string() +
                 ", starting from defaults");
    return;
  }
  for (auto& [key, value] : root.items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
      continue;
    }
    if (!value.is_number()) {
      Log::Warning("Settings file " + _file.string() + ": ignoring key \"" + key + "\" of unsupported kind");
      continue;
    }
    // A hand-edited number too big for the store is dropped, not wrapped around.
    std::optional<Value> number;
    if (value.is_number_integer()) {
      if (auto v = IntOf(value)) number = *v;
    } else if (auto v = FloatOf(value)) {
      number = *v;
    }
    if (!number) {
      Log::Warning("Settings file " + _file.string() + ": ignoring key \"" + key + "\" out of range");
      continue;
    }
    _values[key] = *number;
  }
}

bool SettingsStore::Save() {
  if (_file.empty()) return true;
  nlohmann::json root = nlohmann::json::object();
  for (auto& entry : _values) std::visit([&](auto& v) { root[entry.first] = v; }, entry.second);
  std::string text = root.dump(2) + "\n";

  std::filesystem::path temp = _file;
  temp += ".tmp";
  auto fail = [&](const char* step) {
    Log::Error(std::string("Could not save settings to ") + _file.string() + " (" + step + ": " +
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
    ::unlink(temp.c_str());
    return fail("close");
  }
  if (::rename(temp.c_str(), _file.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("rename");
  }
  SyncDirectory(_file.parent_path());
  _dirty = false;
  if (WrittenHook()) WrittenHook()(_file);
  return true;
}

bool SettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  if (auto* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
  return fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  _values[std::string(key)] = value;
  _dirty = true;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  _values[std::string(key)] = value;
  _dirty = true;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  _values[std::string(key)] = std::string(value);
  _dirty = true;
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  _dirty = true;
}

void SettingsStore::DeleteAll() {
  _values.clear();
  _dirty = true;
}

namespace Settings {
SettingsStore& Store() { return Engine::Current().settings(); }
}  // namespace Settings

}  // namespace platform
