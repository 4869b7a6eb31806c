/*
 * Reads recordings back and writes them, with both directions sharing the name tables and the hash
 * text form. ReadReplay loads a file and hands its text to ParseReplay, which splits it into lines
 * and sends each to ParseLine or, for the closing line, to ParseEnd. ReplayWriter needs Open
 * first, then takes a frame's OnInput calls before its EndFrame, because the parser refuses events
 * that follow their own frame line. Its running hash covers the bytes that ParseEnd later hashes
 * again, so the two must agree byte for byte, newlines included.
 */
#include "platform/replay_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

constexpr uintmax_t kMaxReplayBytes = 512ull << 20;

// Indexed by InputEvent::Kind when writing and cast back from the index when reading, so the order
// must stay that of the enum. The key names below follow Key in the same way.
constexpr std::array<const char*, 5> kKindNames = {"down", "up", "move", "key-down", "key-up"};
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {"F1",    "F2",     "F3", "F4",
                                                                               "Space", "Escape", "M"};

// Pads with zeros to the 16 digits ParseHash insists on: 255 becomes 00000000000000ff. The 17th
// char holds the terminator.
std::string HashText(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof(text), "%016" PRIx64, hash);
  return text;
}

// Takes just the form HashText writes, so capital digits are refused. Each digit shifts the value
// by four bits: after 1, an f gives 1 * 16 + 15 = 31. The result is stored only on success.
bool ParseHash(const std::string& text, uint64_t* hash) {
  if (text.size() != 16) return false;
  uint64_t value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  *hash = value;
  return true;
}

template <class Names>
int IndexOf(const Names& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

uint64_t HashOf(std::string_view text) {
  StateHasher hasher;
  hasher.Add(text);
  return hasher.value();
}

// Checks the closing line against the `before` bytes ahead of it; false with the reason.
bool ParseEnd(const json& line, std::string_view before, Replay* replay, std::string* why) {
  // A missing member comes back from value() as null and fails its type test, so the line[...]
  // reads further on touch only members that exist. value() throws on anything but an object,
  // which the caller has ruled out.
  uint64_t hash = 0;
  if (!line.value("frames", json()).is_number_unsigned() || !line.value("hash", json()).is_string() ||
      !ParseHash(line["hash"].get<std::string>(), &hash)) {
    *why = "the closing line needs frames and a 16-digit hash";
    return false;
  }
  if (line["frames"].get<uint64_t>() != replay->frames.size()) {
    *why = "the closing line counts " + std::to_string(line["frames"].get<uint64_t>()) + " frames, the recording holds " +
           std::to_string(replay->frames.size());
    return false;
  }
  // The bytes ahead include the newline that ends the previous line, as WriteLine hashed it.
  if (hash != HashOf(before)) {
    *why = "the recording was changed after it was written (its hash differs)";
    return false;
  }
  replay->whole = true;
  return true;
}

// Reads one line's object into the replay; false with the reason.
bool ParseLine(const json& line, bool first, Replay* replay, std::string* why) {
  if (!line.is_object()) {
    *why = "not an object";
    return false;
  }
  if (first) {
    if (!line.contains("replay") || !line["replay"].is_number_integer()) {
      *why = "not a recording (no \"replay\" version)";
      return false;
    }
    replay->header.version = line["replay"].get<int>();
    if (replay->header.version != kReplayVersion) {
      *why = "recorded in format " + std::to_string(replay->header.version) + ", this game reads format " +
             std::to_string(kReplayVersion);
      return false;
    }
    // Checks the types before any get, since get throws on a mismatch.
    if (!line.value("build", json()).is_string() || !line.value("seed", json()).is_number_unsigned() ||
        !line.value("fixedStep", json()).is_boolean() || !line.value("args", json()).is_array()) {
      *why = "the header needs build, seed, fixedStep and args";
      return false;
    }
    replay->header.build = line["build"].get<std::string>();
    replay->header.seed = line["seed"].get<uint64_t>();
    replay->header.fixedStep = line["fixedStep"].get<bool>();
    // Settings may be absent and then stay empty, but when present they must be text.
    if (line.contains("settings")) {
      if (!line["settings"].is_string()) {
        *why = "the stored settings are not text";
        return false;
      }
      replay->header.settings = line["settings"].get<std::string>();
    }
    for (const json& arg : line["args"]) {
      if (!arg.is_string()) {
        *why = "an argument is not text";
        return false;
      }
      replay->header.args.push_back(arg.get<std::string>());
    }
    return true;
  }
  const json& frame = line.value("f", json());
  // An unsigned number too large for int64_t turns negative in the conversion and is refused here
  // too.
  if (!frame.is_number_integer() || frame.get<int64_t>() < 0) {
    *why = "no frame number";
    return false;
  }
  int64_t f = frame.get<int64_t>();
  // With no frame read yet, -1 lets frame 0 through.
  int64_t last = replay->frames.empty() ? -1 : replay->frames.back().frame;
  // Compares with the last finished frame, not the last event. Once frame 12 has its hash line,
  // another line for 12 is refused, while 13 or a later number passes.
  if (f <= last) {
    *why = "frame " + std::to_string(f) + " comes after frame " + std::to_string(last);
    return false;
  }
  // The hash member alone tells a frame line from an event line.
  if (line.contains("h")) {
    ReplayFrame entry{f, 0.0f, 0};
    if (!line.value("dt", json()).is_number() || !line["h"].is_string() ||
        !ParseHash(line["h"].get<std::string>(), &entry.hash)) {
      *why = "a frame needs dt and a 16-digit hash";
      return false;
    }
    entry.dt = line["dt"].get<float>();
    // Written as a negated range so that a value that is not a number fails as well.
    if (!(entry.dt >= 0.0f && entry.dt <= 1.0f)) {
      *why = "time step out of range";
      return false;
    }
    replay->frames.push_back(entry);
    return true;
  }
  const json& kind = line.value("e", json());
  int k = kind.is_string() ? IndexOf(kKindNames, kind.get<std::string>()) : -1;
  if (k < 0) {
    *why = "unknown event";
    return false;
  }
  // Key::Count stands for no key, and pointer events keep it.
  ReplayEvent entry{f, {static_cast<InputEvent::Kind>(k), {}, Key::Count}};
  if (entry.event.kind == InputEvent::Kind::KeyDown || entry.event.kind == InputEvent::Kind::KeyUp) {
    const json& key = line.value("k", json());
    int index = key.is_string() ? IndexOf(kKeyNames, key.get<std::string>()) : -1;
    if (index < 0) {
      *why = "unknown key";
      return false;
    }
    entry.event.key = static_cast<Key>(index);
  } else {
    if (!line.value("x", json()).is_number() || !line.value("y", json()).is_number()) {
      *why = "a pointer event needs x and y";
      return false;
    }
    entry.event.position = {line["x"].get<float>(), line["y"].get<float>()};
  }
  replay->events.push_back(entry);
  return true;
}

}  // namespace

// Starts from an empty replay. On failure the replay still holds what was read before the bad
// line, so callers must go by the result.
bool ParseReplay(std::string_view text, Replay* replay, std::string* error) {
  *replay = Replay{};
  int number = 0;
  bool haveHeader = false;
  for (size_t start = 0; start < text.size();) {
    // A last line without a newline ends at the end of the text. Then start becomes size + 1,
    // which also ends the loop.
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view lineText = text.substr(start, end - start);
    size_t lineStart = start;
    start = end + 1;
    ++number;
    // Blank lines are skipped, yet they count in the line numbers and stay part of the hashed
    // bytes.
    if (lineText.empty()) continue;
    std::string why;
    // With exceptions off, bad JSON yields a discarded value, which is tested below.
    json line = json::parse(lineText, nullptr, false);
    // The reason text doubles as the failure signal: both parsers fill it whenever they return
    // false, so their results are not read here.
    if (replay->whole)
      why = "a line after the closing line";
    else if (line.is_discarded())
      why = "not JSON";
    else if (haveHeader && line.is_object() && line.contains("end"))
      ParseEnd(line, text.substr(0, lineStart), replay, &why);
    else
      ParseLine(line, !haveHeader, replay, &why);
    if (!why.empty()) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    haveHeader = true;
  }
  if (!haveHeader) {
    *error = "the recording is empty";
    return false;
  }
  return true;
}

bool ReadReplay(const std::string& path, Replay* replay, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  std::error_code code;
  // A folder can open as a stream on Linux, so the file type is checked too. The error code keeps
  // the filesystem calls from throwing.
  if (!in || !std::filesystem::is_regular_file(path, code)) {
    *error = "cannot read the recording " + path;
    return false;
  }
  // If the size cannot be read, file_size returns the largest uintmax_t, so that case is refused
  // here as well.
  if (std::filesystem::file_size(path, code) > kMaxReplayBytes) {
    *error = "the recording " + path + " is over 512 MB";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!ParseReplay(text.str(), replay, error)) {
    *error = path + ", " + *error;
    return false;
  }
  return true;
}

ReplayWriter::~ReplayWriter() { Close(); }

bool ReplayWriter::Open(const std::string& path, const ReplayHeader& header, std::string* error) {
  // Binary mode keeps newlines as single bytes on each platform, so the file matches what is
  // hashed.
  _file = std::fopen(path.c_str(), "wb");
  if (!_file) {
    *error = "cannot write the recording " + path;
    return false;
  }
  WriteLine(json{{"replay", header.version},
                 {"build", header.build},
                 {"seed", header.seed},
                 {"fixedStep", header.fixedStep},
                 {"args", header.args},
                 {"settings", header.settings}}
                .dump());
  return true;
}

void ReplayWriter::OnInput(int64_t frame, const InputEvent& event) {
  json line{{"f", frame}, {"e", kKindNames[static_cast<size_t>(event.kind)]}};
  if (event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp) {
    // An event without a key has no name to write, and Key::Count would index past the end of
    // kKeyNames.
    if (event.key == Key::Count) return;
    line["k"] = kKeyNames[static_cast<size_t>(event.key)];
  } else {
    line["x"] = event.position.x;
    line["y"] = event.position.y;
  }
  WriteLine(line.dump());
}

// Ends the frame's group of lines. The count goes into the closing line, where ParseEnd compares
// it with the frame lines it read.
void ReplayWriter::EndFrame(int64_t frame, float dt, uint64_t hash) {
  WriteLine(json{{"f", frame}, {"dt", dt}, {"h", HashText(hash)}}.dump());
  ++_frames;
}

// The line must hold no raw newline. dump() without indentation ensures that, because it escapes
// newlines inside strings.
void ReplayWriter::WriteLine(const std::string& line) {
  if (!_file) return;
  // The string_view matters: a std::string would pick the template Add and hash the object's own
  // bytes, pointer included, and a bare literal would add its terminator.
  _written.Add(std::string_view(line));
  _written.Add(std::string_view("\n"));
  if (std::fputs(line.c_str(), _file) < 0 || std::fputc('\n', _file) < 0) _failed = true;
}

// Can be called again: without an open file it only reports whether an earlier write failed. The
// destructor relies on this after an explicit Close.
bool ReplayWriter::Close() {
  if (!_file) return !_failed;
  // Not hashed itself: it holds the hash of everything before it.
  std::string end = json{{"end", true}, {"frames", _frames}, {"hash", HashText(_written.value())}}.dump();
  if (std::fputs(end.c_str(), _file) < 0 || std::fputc('\n', _file) < 0) _failed = true;
  // Buffered bytes may reach the disk only now, so a full disk can first show up here.
  if (std::fclose(_file) != 0) _failed = true;
  _file = nullptr;
  return !_failed;
}

// Carries its state between calls, so bytes added in pieces hash the same as in one go. That lets
// the writer's line-by-line hash equal HashOf over the whole text. The multiplication wraps at 64
// bits.
void StateHasher::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    _value ^= bytes[i];
    _value *= 0x100000001b3ull;
  }
}

}  // namespace platform
