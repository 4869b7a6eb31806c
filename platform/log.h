#pragma once
// One small logger: info, development lines, warnings and errors. Every line goes to the log
// file when one is set; the console (stderr) shows warnings and errors unless told to show
// more; tests can capture every line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Dev, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Dev(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Stored or typed-in text for a log line: at most `limit` characters, then how long it was.
std::string Clip(std::string_view text, size_t limit = 200);

// Also append every line to this file ("" stops it).
void SetFile(const std::string& path);
// Lines below this level are not printed on the console (default: Warning); the file and a
// capture still get them.
void SetPrintLevel(LogLevel level);
// The frame number that prefixes printed lines.
void SetFrameSource(std::function<long long()> source);
}  // namespace Log

// Records every line written while it lives (for tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return _lines; }
  int Count(LogLevel level) const;
  bool Contains(std::string_view fragment) const;

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> _lines;
  LogCapture* _previous;
};

}  // namespace platform
