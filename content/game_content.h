#pragma once
// The authored game: registers every scene of the game with the engine, and the game's
// sprites with the art kit.
namespace platform {
class Engine;
}

namespace content {

// The scene the game starts in.
inline constexpr const char* kFirstScene = "Init";

void RegisterScenes(platform::Engine& engine);

}  // namespace content
