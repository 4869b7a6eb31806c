#pragma once
// The authored game: registers every scene of the game with the engine, and the game's
// sprites with the art kit.
namespace platform {
class Engine;
}

namespace content {

// Who makes the game and what it is called: the window's title and the data directory's name.
inline constexpr const char* kOrganisation = "Kitbash";
inline constexpr const char* kApplication = "KitbashHeroes";
inline constexpr const char* kTitle = "Kitbash Heroes";

// Shown under the title while the first level loads.
inline constexpr const char* kVersion = "version " KITBASH_VERSION;  // the build version from CMake

// The scene the game starts in.
inline constexpr const char* kFirstScene = "Init";

void RegisterScenes(platform::Engine& engine);

}  // namespace content
