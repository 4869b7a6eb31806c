#pragma once
// How an engine is set up: where its settings live, its seed and its time step.
#include <cstdint>
#include <string>

namespace platform {

struct EngineConfig {
  // The game's maker and name: they name the per-user data directory.
  std::string organisation;
  std::string application;
  std::string dataDir;        // "" uses the per-user data directory; created when missing
  bool persistSettings = true;  // false keeps stored settings in memory (unit tests)
  uint64_t seed = 0;
  bool fixedStep = true;      // advance time by fixedDeltaTime each frame
  float fixedDeltaTime = 1.0f / 60.0f;
  // False when no frame is ever drawn (headless runs): work that only shapes the picture
  // may be left out, never anything the game's logic reads.
  bool framesDrawn = true;
  // False in the page, which the program cannot close: there the back key only closes what
  // is open, and nothing offers to quit.
  bool canQuit = true;
};

}  // namespace platform
