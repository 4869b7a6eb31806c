#pragma once
// What --record and --replay add to a run: a recording written frame by frame, or a
// recording's input fed back in and, with --verify, every frame's state checked against it.
#include <filesystem>
#include <string>

#include "app/options.h"
#include "platform/replay_file.h"

namespace platform {
class Engine;
}

namespace app {

class ReplaySession {
 public:
  ReplaySession() = default;
  ~ReplaySession();
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // --replay: reads the recording and turns `options` into those of the game it recorded,
  // played with this command line's --headless, --verify and --verbose, on a throwaway copy of the
  // stored settings it started from (the player's own save is never touched). False with
  // the reason.
  bool LoadReplay(Options* options, const HeroSetNames& sets, std::string* error);
  bool replaying() const { return _replaying; }
  bool recordedFixedStep() const { return _replay.header.fixedStep; }

  // Before the first frame: opens the recording, or queues the recorded input.
  bool Start(platform::Engine& engine, const Options& options, std::string* error);
  // The next frame's time step: the recorded one when replaying a game that had no fixed step.
  float NextDelta(float live) const;
  // After every frame: writes its line, or checks it. False once the replay is over.
  bool EndFrame(platform::Engine& engine);
  // Closes the recording and says how the replay went. The exit code: 0, or 1 when a
  // recording could not be written or the replay differed.
  int Finish(platform::Engine& engine);

 private:
  platform::Replay _replay;
  std::filesystem::path _dataDir;  // the replay's own copy of the stored settings, removed after
  platform::ReplayWriter _writer;
  bool _recording = false;
  bool _replaying = false;
  bool _verify = false;
  size_t _next = 0;       // the recorded frame the next step plays
  int64_t _differs = -1;  // the first frame whose state differs
};

}  // namespace app
