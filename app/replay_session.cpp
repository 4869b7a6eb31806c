/*
 * Runs a game as a recording, a replay or neither. LoadReplay rebuilds the options from the
 * recording and Start hooks up the input, so they run in that order, before the first frame. Each
 * frame then takes its step from NextDelta and is closed by EndFrame, which moves _next on. Finish
 * turns _next and _differs into the exit code. With neither option set, these calls leave the game
 * as it is and report success.
 */
#include "app/replay_session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tools/state_hash.h"
#include "platform/engine.h"

namespace app {

ReplaySession::~ReplaySession() {
  std::error_code ignored;
  if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ignored);
}

// `options` is untouched until the assignment near the end, so after a false the caller still has
// its own command line.
bool ReplaySession::LoadReplay(Options* options, const HeroSetNames& sets, std::string* error) {
  if (options->replay.empty()) return true;
  if (!platform::ReadReplay(options->replay, &_replay, error)) return false;
  if (_replay.header.build != KITBASH_VERSION) {
    *error = "the recording " + options->replay + " was made by build " + _replay.header.build + ", this is build " +
             KITBASH_VERSION;
    return false;
  }
  std::optional<Options> recorded = ParseOptions(_replay.header.args, sets, error);
  if (!recorded || !recorded->replay.empty()) {
    *error = "the recording " + options->replay + " holds a command line this game does not take" +
             (recorded ? std::string() : ": " + *error);
    return false;
  }
  // The input comes from the recording: no bot, no taps of our own, no budget but its frames.
  recorded->autoplay.reset();
  recorded->autotap.reset();
  recorded->frames.reset();
  recorded->screenshot.clear();
  recorded->screenshotAt.reset();
  // The header has the seed that was in the options when recording started, so it overrides
  // whatever the recorded arguments parse to.
  recorded->seed = _replay.header.seed;
  recorded->headless = options->headless;
  std::error_code code;
  std::string pattern = (std::filesystem::temp_directory_path(code) / "kitbash-replay-XXXXXX").string();
  // mkdtemp makes the folder and writes its real name over the X's in place. _dataDir is set only
  // after that, so on failure the destructor has nothing to remove.
  if (!mkdtemp(pattern.data())) {
    *error = "no folder for the replay's settings";
    return false;
  }
  _dataDir = pattern;
  // Start leaves this empty when it cannot open a settings file; the replay then starts without
  // one as well.
  if (!_replay.header.settings.empty()) {
    std::ofstream out(_dataDir / "settings.json", std::ios::binary);
    out << _replay.header.settings;
  }
  recorded->dataDir = _dataDir.string();
  recorded->replay = options->replay;
  recorded->verify = options->verify;
  recorded->verbose = options->verbose;
  *options = *recorded;
  _replaying = true;
  _verify = options->verify;
  return true;
}

bool ReplaySession::Start(platform::Engine& engine, const Options& options, std::string* error) {
  if (_replaying) {
    platform::ScriptedInput* input = engine.scriptedInput();
    if (!input) {
      *error = "a replay needs the scripted input";
      return false;
    }
    for (const platform::ReplayEvent& e : _replay.events) input->At(e.frame, e.event);
    return true;
  }
  if (options.record.empty()) return true;
  platform::ReplayHeader header;
  header.build = KITBASH_VERSION;
  header.seed = options.seed;
  header.fixedStep = engine.config().fixedStep;
  header.args = options.args;
  // Read before the first frame, so the header keeps the settings the game starts from, not those
  // it saves later.
  std::ifstream stored(engine.settings().file(), std::ios::binary);
  if (stored) header.settings.assign(std::istreambuf_iterator<char>(stored), {});
  if (!_writer.Open(options.record, header, error)) return false;
  engine.input().SetWatcher(&_writer);
  _recording = true;
  return true;
}

// Looks at the frame _next points to, so it belongs before the EndFrame that closes that frame.
// Past the last recorded frame it falls back to the live step.
float ReplaySession::NextDelta(float live) const {
  if (!_replaying || _replay.header.fixedStep || _next >= _replay.frames.size()) return live;
  return _replay.frames[_next].dt;
}

bool ReplaySession::EndFrame(platform::Engine& engine) {
  int64_t frame = engine.clock().frameCount;
  if (_recording) {
    _writer.EndFrame(frame, engine.clock().deltaTime, tools::GameStateHash(engine));
    return true;
  }
  if (!_replaying) return true;
  if (_next >= _replay.frames.size()) return false;
  // _next moves on before the check, so after a mismatch it already counts the bad frame; Finish
  // therefore looks at _differs before _next.
  const platform::ReplayFrame& recorded = _replay.frames[_next++];
  // The time step is part of the game's state: a frame of another length is another frame.
  if (_verify && (recorded.frame != frame || recorded.dt != engine.clock().deltaTime ||
                  recorded.hash != tools::GameStateHash(engine))) {
    _differs = frame;
    return false;
  }
  // With 3 recorded frames the third call leaves _next at 3 and returns false.
  return _next < _replay.frames.size();
}

int ReplaySession::Finish(platform::Engine& engine) {
  if (_recording) {
    engine.input().SetWatcher(nullptr);
    if (_writer.Close()) return 0;
    std::fprintf(stderr, "kitbash: the recording could not be written in full\n");
    return 1;
  }
  if (!_verify) return 0;
  if (_differs >= 0) {
    std::fprintf(stderr, "kitbash: the replay differs from the recording at frame %lld\n", static_cast<long long>(_differs));
    return 1;
  }
  if (!_replay.whole) {
    std::fprintf(stderr, "kitbash: the recording ends early, at frame %lld\n",
                 static_cast<long long>(_replay.frames.empty() ? 0 : _replay.frames.back().frame));
    return 1;
  }
  if (_next < _replay.frames.size()) {
    std::fprintf(stderr, "kitbash: the game ended at frame %lld, the recording goes on to frame %lld\n",
                 static_cast<long long>(engine.clock().frameCount),
                 static_cast<long long>(_replay.frames.back().frame));
    return 1;
  }
  std::printf("kitbash: replay verified, %zu frames identical\n", _next);
  return 0;
}

}  // namespace app
