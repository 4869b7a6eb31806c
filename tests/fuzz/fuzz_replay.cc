// Any bytes given as a recording either read as one or fail with a reason: never a crash,
// and whatever reads is ordered by frame.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Replay replay;
  std::string error;
  if (!platform::ParseReplay(fuzz::Text(data, size), &replay, &error)) {
    fuzz::Check(!error.empty(), "a failure says why");
    return 0;
  }
  for (size_t i = 1; i < replay.frames.size(); ++i)
    fuzz::Check(replay.frames[i - 1].frame < replay.frames[i].frame, "frames in order");
  return 0;
}
