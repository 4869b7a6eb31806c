/*
 * Gives the tests their shared tools: a temporary directory that removes itself, an engine setup
 * that keeps settings off the disk, whole-file reading and writing, a run of the game binary, and
 * regex search over its output. A scenario test typically passes a TempDir to RunGame and hands
 * the captured text to FindAll. Linking this code in also registers the game's sprites for the
 * whole test run.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "content/game_sprites.h"
#include "platform/engine_config.h"

namespace {

// The game's sprites join the art kit before any test packs it.
class GameSpritesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { content::AddGameSprites(); }
};
// Registered during static initialisation, before the tests start. Google Test takes ownership of
// the object, so nothing here deletes it; the constant exists only to make the call happen.
[[maybe_unused]] const ::testing::Environment* const kGameSprites =
    ::testing::AddGlobalTestEnvironment(new GameSpritesEnvironment);

}  // namespace

namespace test {

TempDir::TempDir() {
  std::random_device device;
  // The process id and a random number together keep test programs running side by side out of
  // each other's directories.
  _path = std::filesystem::temp_directory_path() /
          ("kitbash-test-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
  std::filesystem::create_directories(_path);
}

// Owner permissions come back first, so a directory a test made read-only can still be emptied.
// The error_code overloads report failures without throwing, which a destructor must not do.
TempDir::~TempDir() {
  std::error_code error;
  std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(_path, error);
}

platform::EngineConfig MemoryEngine(uint64_t seed) {
  platform::EngineConfig config;
  config.persistSettings = false;
  config.seed = seed;
  return config;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Returns the exit code, or -1 when the pipe cannot be opened or the command does not exit
// normally. The arguments go through the shell, so its quoting rules apply, and error output is
// mixed into the text.
int RunGame(const std::string& args, std::string* output) {
  std::string command = std::string(KITBASH_BINARY) + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  std::string text;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) text.append(buffer.data(), n);
  // The pipe is read to its end before this, so a long output cannot block the child while pclose
  // waits for it.
  int status = ::pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In each match, entry 0 is the whole text found and the groups follow from 1.
std::vector<Match> FindAll(const std::string& text, const std::string& pattern) {
  std::regex expression(pattern);
  std::vector<Match> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
    found.emplace_back(it->begin(), it->end());
  return found;
}

// The pattern must cover the entire text, unlike FindAll, which finds it anywhere inside.
bool MatchesWhole(const std::string& text, const std::string& pattern) {
  return std::regex_match(text, std::regex(pattern));
}

}  // namespace test
