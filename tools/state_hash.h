#pragma once
// One number for the state of the game a replay must reach frame by frame: both fighters'
// placements and health, the wallet, the level, the rank, the random source and the screen.
#include <cstdint>

namespace platform {
class Engine;
}

namespace tools {

uint64_t GameStateHash(platform::Engine& engine);

}  // namespace tools
