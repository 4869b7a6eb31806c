#include "platform/library_logs.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/log.h"

namespace platform {

namespace {

void FromSdl(void*, int, SDL_LogPriority priority, const char* message) {
  std::string text = std::string("SDL: ") + (message ? message : "");
  if (priority >= SDL_LOG_PRIORITY_ERROR)
    Log::Error(text);
  else if (priority >= SDL_LOG_PRIORITY_WARN)
    Log::Warning(text);
  else
    Log::Info(text);
}

// ALSA's error hook (its header is not needed for one function pointer). On a machine with no
// sound card ALSA reports dozens of configuration lookups that failed, one after another; the
// line the player needs is the audio device's own warning. The first message is kept in the
// log file as the clue to the rest.
std::atomic<bool> g_alsaSpoke{false};

extern "C" void FromAlsa(const char* file, int line, const char* function, int, const char* format, ...) {
  if (g_alsaSpoke.exchange(true)) return;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  va_end(args);
  Log::Info(std::string("ALSA: ") + text + " (" + (file ? file : "?") + ":" + std::to_string(line) + " " +
            (function ? function : "?") + "); its further messages are left out");
}

using AlsaErrorHook = void (*)(const char*, int, const char*, int, const char*, ...);

}  // namespace

void RouteLibraryLogs() {
  static std::once_flag once;
  std::call_once(once, [] {
    SDL_LogSetOutputFunction(&FromSdl, nullptr);
    // SDL loads ALSA itself, by the same name, so the hook set here is the one it meets.
    // Without ALSA there is nothing to route. The library stays loaded: the hook lives in it.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using SetHook = int (*)(AlsaErrorHook);
    if (auto set = reinterpret_cast<SetHook>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&FromAlsa);
  });
}

}  // namespace platform
