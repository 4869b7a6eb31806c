#pragma once
// Stand-alone scenes that show one screen each on a plain background, to look at and to
// take screenshots of: "ScreensCoins" (counters and a reward whose coins fly into the wallet),
// "ScreensRating" (the leaderboard climbing 120 places), "ScreensReveal" (the slot machine over
// three hero icons) and "ScreensItem" (the progress card of the next item).
namespace platform {
class Engine;
class SceneObject;
}

namespace content {

inline constexpr const char* kScreensCoinsScene = "ScreensCoins";
inline constexpr const char* kScreensRatingScene = "ScreensRating";
inline constexpr const char* kScreensRevealScene = "ScreensReveal";
inline constexpr const char* kScreensItemScene = "ScreensItem";

void RegisterScreenScenes(platform::Engine& engine);

}  // namespace content
