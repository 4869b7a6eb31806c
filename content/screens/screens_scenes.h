#pragma once
// Stand-alone scenes that show one screen each on a plain background, to look at and to
// take screenshots of: "ScreensCoins" (counters and a reward whose coins fly into the wallet).
namespace platform {
class Engine;
class SceneObject;
}

namespace content {

inline constexpr const char* kScreensCoinsScene = "ScreensCoins";

void RegisterScreenScenes(platform::Engine& engine);

}  // namespace content
