#pragma once
// Small helpers shared by the test suites.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Engine;
struct EngineConfig;
}  // namespace platform

namespace test {

// A fresh folder below the system temp dir, removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return _path; }
  std::string str() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

// An engine for one test: stored settings in memory only, fixed step, seed 1.
platform::EngineConfig MemoryEngine(uint64_t seed = 1);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// Steps `engine` until `done` holds or `maxFrames` have run; returns whether it held.
template <class Engine, class Done>
bool StepUntil(Engine& engine, Done done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine.Step();
  }
  return done();
}

// Every match of the regular expression `pattern` (ECMAScript) in `text`, in order, each as the
// whole match followed by its groups. Only test_support.cpp pays for compiling <regex>.
using Match = std::vector<std::string>;
std::vector<Match> FindAll(const std::string& text, const std::string& pattern);
// Whether `pattern` matches the whole of `text`.
bool MatchesWhole(const std::string& text, const std::string& pattern);

// Runs the game binary with `args`; returns its exit code, with stdout+stderr in `output`.
int RunGame(const std::string& args, std::string* output);

}  // namespace test
