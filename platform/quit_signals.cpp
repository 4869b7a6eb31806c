/*
 * Turns quit signals into a number the program can poll; the handler just stores it, as little
 * else is allowed inside a signal handler.
 */
#include "platform/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace platform::QuitSignals {

namespace {
volatile std::sig_atomic_t g_received = 0;

void OnQuitSignal(int signal) { g_received = signal; }
}  // namespace

void Install() {
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls that can be restarted resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
}

int Received() { return g_received; }

}  // namespace platform::QuitSignals
