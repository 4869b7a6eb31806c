#include "platform/thread_priority.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace platform {

void LowerThreadPriority() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // Linux keeps a nice value for each thread: this changes the calling one only.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace platform
