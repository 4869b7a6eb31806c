#pragma once
// Small helpers shared by the test suites.
#include <cstdint>
#include <filesystem>
#include <string>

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

// Runs the game binary with `args`; returns its exit code, with stdout+stderr in `output`.
int RunGame(const std::string& args, std::string* output);

}  // namespace test
