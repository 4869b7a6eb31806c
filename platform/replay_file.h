#pragma once
// A recorded game: what it was started with, every input event with its frame, and for every
// frame the time step and a hash of the game's state. Stored as JSON lines, one object a line:
//   {"replay": 1, "build": "0.5.0", "seed": 7, "fixedStep": true, "args": ["--autoplay", "3"],
//    "settings": "{...}"}
//   {"f": 12, "e": "down", "x": 270, "y": 480}      (down, up, move; key-down and key-up have "k")
//   {"f": 12, "dt": 0.016666668, "h": "8c1f..."}     (one per frame, after the frame's events)
//   {"end": true, "frames": 1750, "hash": "03b2..."}  (the last line: the frame lines' count and a
//                                                     hash of every byte before this line)
// A recording cut short (a kill, a full disk) has no closing line: it can be told from a whole
// one, and one changed after it was written fails its hash.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace platform {

inline constexpr int kReplayVersion = 2;

struct ReplayHeader {
  int version = kReplayVersion;
  std::string build;
  uint64_t seed = 0;
  bool fixedStep = true;
  std::vector<std::string> args;  // the command line, without the recording options
  std::string settings;           // the stored settings file as the game found it ("" none)
};

struct ReplayFrame {
  int64_t frame = 0;
  float dt = 0.0f;
  uint64_t hash = 0;
};

struct ReplayEvent {
  int64_t frame = 0;
  InputEvent event;
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayEvent> events;
  std::vector<ReplayFrame> frames;
  bool whole = false;  // it has its closing line, and the line agrees with the rest
};

// FNV-1a over bytes: the state hash's building block.
class StateHasher {
 public:
  void Add(const void* data, size_t size);
  template <class T>
  void Add(const T& value) {
    Add(&value, sizeof(value));
  }
  void Add(std::string_view text) { Add(text.data(), text.size()); }
  uint64_t value() const { return _value; }

 private:
  uint64_t _value = 0xcbf29ce484222325ull;
};

// Reads a recording; a damaged one or one of another version fails with the reason, naming
// the line. One without its closing line reads, not `whole`. Files above 512 MB are refused.
bool ReadReplay(const std::string& path, Replay* replay, std::string* error);
bool ParseReplay(std::string_view text, Replay* replay, std::string* error);

// Writes a recording as the game runs, a line at a time, so a game cut short still leaves
// every frame up to the cut.
class ReplayWriter : public InputWatcher {
 public:
  ReplayWriter() = default;
  ~ReplayWriter() override;
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;

  bool Open(const std::string& path, const ReplayHeader& header, std::string* error);
  void OnInput(int64_t frame, const InputEvent& event) override;
  void EndFrame(int64_t frame, float dt, uint64_t hash);
  // Writes the closing line, flushes and closes; false when anything could not be written.
  bool Close();

 private:
  void WriteLine(const std::string& line);
  std::FILE* _file = nullptr;
  bool _failed = false;
  int64_t _frames = 0;
  StateHasher _written;  // every byte written so far
};

}  // namespace platform
