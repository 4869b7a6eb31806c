/*
 * Runs the game as a child process and collects what it prints. The constructor forks, sends the
 * child's stdout and stderr into one pipe and starts the binary; NextLine splits that stream into
 * lines, while _output keeps all of it. Wait drains the pipe, reaps the child and stores its exit
 * status, which later calls return unchanged.
 */
#include "game_process.h"

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace test {

namespace {
constexpr uid_t kPlayerId = 65534;  // nobody
}

bool RunningAsRoot() { return ::geteuid() == 0; }

void GiveToPlayer(const std::filesystem::path& path) {
  if (RunningAsRoot() && ::chown(path.c_str(), kPlayerId, kPlayerId) != 0) std::perror("chown");
}

bool LongForm() {
  const char* form = std::getenv("KITBASH_RELIABILITY");
  return form && std::string(form) == "long";
}

GameProcess::GameProcess(const Launch& launch) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return;
  _pid = ::fork();
  if (_pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    if (launch.fileSizeLimit > 0) {
      rlimit limit{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The user id is dropped last, because without root the process could no longer change its
    // groups.
    if (launch.unprivileged && RunningAsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kPlayerId) != 0 || ::setuid(kPlayerId) != 0))
      ::_exit(126);
    std::vector<char*> argv;
    std::string binary = KITBASH_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> args = launch.args;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  // With the parent's write end closed, reading reaches end of file once no process holds the
  // other one.
  _out = pipeEnds[0];
}

GameProcess::~GameProcess() {
  if (_status < 0 && _pid > 0) {
    ::kill(_pid, SIGKILL);
    Wait();
  }
  if (_out >= 0) ::close(_out);
}

// Gives nullopt both on a timeout and at end of output. The time limit applies to each poll, so a
// line arriving in pieces can take longer.
std::optional<std::string> GameProcess::NextLine(double seconds) {
  for (;;) {
    size_t end = _pending.find('\n');
    if (end != std::string::npos) {
      std::string line = _pending.substr(0, end);
      _pending.erase(0, end + 1);
      return line;
    }
    if (_out < 0) return std::nullopt;
    pollfd ready{_out, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(seconds * 1000)) <= 0) return std::nullopt;
    char buffer[4096];
    ssize_t n = ::read(_out, buffer, sizeof buffer);
    if (n <= 0) {
      ::close(_out);
      _out = -1;
      continue;
    }
    _pending.append(buffer, static_cast<size_t>(n));
    _output.append(buffer, static_cast<size_t>(n));
  }
}

void GameProcess::Signal(int signal) {
  if (_pid > 0 && _status < 0) ::kill(_pid, signal);
}

int GameProcess::Wait() {
  if (_status >= 0 || _pid <= 0) return _status;
  // Reading before reaping keeps the child from blocking on a full pipe.
  while (NextLine()) {
  }
  int status = 0;
  rusage usage{};
  while (::wait4(_pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  _peakRssKb = usage.ru_maxrss;
  // Death by a signal becomes 128 plus its number, so SIGKILL gives 137.
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return _status;
}

}  // namespace test
