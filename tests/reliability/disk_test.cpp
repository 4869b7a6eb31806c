// A disk that fails the game (full, read-only, unreadable, in the way) never costs the
// player the previous save, and never the game itself: it plays on and says what failed.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <functional>
#include <map>

#include "game_process.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const char* const kPrevious = "{\n  \"level\": 3,\n  \"money\": 250\n}\n";

// Fills the small file system at `dir` up to the last byte.
void Fill(const fs::path& dir) {
  std::string block(4096, 'x');
  FILE* filler = std::fopen((dir / "filler").c_str(), "w");
  while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
  }
  for (size_t size = 1024; filler && size > 0; size /= 2)
    while (std::fwrite(block.data(), 1, size, filler) == size && std::fflush(filler) == 0) {
    }
  if (filler) std::fclose(filler);
}

void MakeReadOnly(const fs::path& dir) {
  using fs::perms;
  fs::permissions(dir, perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
}

struct Case {
  const char* what;
  // Prepares the data folder (holding the previous save) and the launch; returns the folder
  // to pass as --data-dir.
  std::function<fs::path(const fs::path& dir, test::Launch& launch)> prepare;
  const char* message;  // a line the game must print
  bool saveFails;       // every flush fails (an error each, exit 1), rather than being skipped
};

int ErrorsInOneFrame(const std::string& output) {
  std::map<std::string, int> perFrame;
  for (const test::Match& error : test::FindAll(output, R"(\[frame (\d+)\] error: Could not save settings)"))
    ++perFrame[error[1]];
  int most = 0;
  for (auto& [frame, count] : perFrame) most = std::max(most, count);
  return most;
}

TEST(Reliability, FailingDisksKeepThePreviousFileAndTheGameRunning) {
  const Case cases[] = {
      {"full disk",
       [](const fs::path& dir, test::Launch& launch) {
         // A small file system of its own where this run may mount one, else a file-size limit.
         if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0) {
           test::WriteFile(dir / "settings.json", kPrevious);
           Fill(dir);
         } else {
           test::WriteFile(dir / "settings.json", kPrevious);
           launch.fileSizeLimit = 64;
         }
         return dir;
       },
       "Could not save settings to ", true},
      {"read-only folder",
       [](const fs::path& dir, test::Launch&) {
         test::WriteFile(dir / "settings.json", kPrevious);
         MakeReadOnly(dir);
         return dir;
       },
       "(open: Permission denied)", true},
      {"damaged file in a read-only folder",
       [](const fs::path& dir, test::Launch&) {
         test::WriteFile(dir / "settings.json", "{\"level\": 3,");
         MakeReadOnly(dir);
         return dir;
       },
       "could not be read, nor moved aside (Permission denied)", false},
      {"unreadable file",
       [](const fs::path& dir, test::Launch&) {
         test::WriteFile(dir / "settings.json", kPrevious);
         fs::permissions(dir / "settings.json", fs::perms::none);
         return dir;
       },
       "exists but cannot be read (Permission denied)", false},
      {"file in place of the folder",
       [](const fs::path& dir, test::Launch&) {
         test::WriteFile(dir / "settings.json", kPrevious);
         return dir / "settings.json";
       },
       "Could not create the data directory", true},
  };
  for (const Case& k : cases) {
    test::TempDir temp;
    fs::path dir = temp.path() / "data";
    fs::create_directory(dir);
    test::Launch launch{{}, true, 0};
    test::GiveToPlayer(dir);
    fs::path dataDir = k.prepare(dir, launch);
    bool mounted = launch.fileSizeLimit == 0 && std::string(k.what) == "full disk";
    for (auto& entry : fs::directory_iterator(dir)) test::GiveToPlayer(entry.path());
    std::string before = test::ReadFile(dir / "settings.json");
    launch.args = {"--headless", "--autoplay", "2", "--data-dir", dataDir.string()};

    test::GameProcess game(launch);
    int code = game.Wait();
    const std::string& out = game.output();
    EXPECT_EQ(code, k.saveFails ? 1 : 0) << k.what << "\n" << out;
    EXPECT_NE(out.find(": win after"), std::string::npos) << k.what << ": the game plays on\n" << out;
    EXPECT_NE(out.find(k.message), std::string::npos) << k.what << "\n" << out;
    if (std::string(k.what) == "full disk") {
      const char* reason = mounted ? "(write: No space left on device)" : "(write: File too large)";
      EXPECT_NE(out.find(reason), std::string::npos) << out;
    }
    EXPECT_EQ(out.find("moved aside to"), std::string::npos) << k.what << "\n" << out;
    EXPECT_LE(ErrorsInOneFrame(out), 1) << k.what << ": one error per failed flush\n" << out;
    EXPECT_EQ(out.find("quitting without the latest progress saved") != std::string::npos, k.saveFails) << out;
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(dir / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::ReadFile(dir / "settings.json"), before) << k.what << ": the previous file is intact";
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp")) << k.what;
    if (mounted) ::umount(dir.c_str());
  }
}

}  // namespace
