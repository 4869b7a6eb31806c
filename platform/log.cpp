/*
 * Writes each log line to up to three places: the active capture, the console and a file. The
 * level helpers all end in Write, which holds one mutex while it serves the three in turn. The
 * capture gets the bare text at any level, and so does the file but with a prefix; the print level
 * filters the console alone. Captures form a stack through their saved previous pointer, and the
 * newest one receives the lines.
 */
#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

#ifdef KITBASH_WEB
#include <emscripten/console.h>
#endif

namespace platform {

namespace {
LogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Warning;
std::function<long long()> g_frameSource;
std::ofstream g_file;
// Lines may come from more than one thread (a scene built while the window opens).
std::mutex g_writing;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Dev: return "dev";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

void Print(LogLevel level, const char* prefix, std::string_view text) {
#ifdef KITBASH_WEB
  // The page's standard error goes to its console a character at a time; a line in one call
  // costs a level's load milliseconds less, and the console shows its level.
  std::string line = prefix + std::string(text);
  if (level >= LogLevel::Error)
    emscripten_console_error(line.c_str());
  else if (level >= LogLevel::Warning)
    emscripten_console_warn(line.c_str());
  else
    emscripten_console_log(line.c_str());
#else
  (void)level;
  // The precision argument bounds the read, because a string_view need not end in a null
  // character.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
#endif
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  std::lock_guard<std::mutex> lock(g_writing);
  if (g_capture) g_capture->_lines.push_back({level, std::string(text)});
  // Relies on the enumerators of LogLevel standing in rising order of severity.
  bool printed = level >= g_printLevel;
  if (!printed && !g_file.is_open()) return;
  char prefix[64];
  // The frame source runs while g_writing is held, so it must not log: the mutex is not recursive.
  if (g_frameSource)
    std::snprintf(prefix, sizeof prefix, "[frame %lld] %s: ", g_frameSource(), LevelName(level));
  else
    std::snprintf(prefix, sizeof prefix, "%s: ", LevelName(level));
  if (printed) Print(level, prefix, text);
  if (g_file.is_open()) {
    g_file << prefix << text << '\n';
    // Flushed per line, so what was logged survives if the process dies abruptly.
    g_file.flush();
  }
}

std::string Clip(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // With limit 200, a text of 250 gives its first 200 followed by "... (250 characters)", so the
  // result is longer than the limit.
  return std::string(text.substr(0, limit)) + "... (" + std::to_string(text.size()) + " characters)";
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Dev(std::string_view text) { Write(LogLevel::Dev, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetFile(const std::string& path) {
  if (g_file.is_open()) g_file.close();
  if (!path.empty()) g_file.open(path, std::ios::app);
}

void SetPrintLevel(LogLevel level) { g_printLevel = level; }
void SetFrameSource(std::function<long long()> source) { g_frameSource = std::move(source); }

}  // namespace Log

// Nested captures must end in reverse order of their making, since each destructor puts back the
// pointer saved here.
LogCapture::LogCapture() : _previous(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = _previous; }

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& line : _lines) n += line.level == level;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& line : _lines)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace platform
