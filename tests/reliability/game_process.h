#pragma once
// The game binary as a child process, for the tests that kill it, signal it, starve its disk
// or take away its permissions.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct Launch {
  std::vector<std::string> args;
  // Run as an ordinary user even when the tests run as root, so permissions apply.
  bool unprivileged = false;
  // Largest file the game may write, in bytes (ulimit -f); none when 0.
  long fileSizeLimit = 0;
};

class GameProcess {
 public:
  explicit GameProcess(const Launch& launch);
  ~GameProcess();  // a game still running is killed
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The next line of stdout and stderr together; nothing at the end of output or after
  // `seconds` of silence.
  std::optional<std::string> NextLine(double seconds = 60.0);
  void Signal(int signal);
  // Reads the rest of the output and waits for the end: the exit code, or 128 + the signal.
  int Wait();
  // Everything read so far.
  const std::string& output() const { return _output; }
  // Peak memory of the finished game, in kB.
  long peakRssKb() const { return _peakRssKb; }

 private:
  pid_t _pid = -1;
  int _out = -1;
  std::string _pending, _output;
  int _status = -1;
  long _peakRssKb = 0;
};

bool RunningAsRoot();
// Hands `path` to the user an unprivileged game runs as (when the tests run as root).
void GiveToPlayer(const std::filesystem::path& path);

// Whether the reliability suite runs in its long form (KITBASH_RELIABILITY=long).
bool LongForm();

}  // namespace test
