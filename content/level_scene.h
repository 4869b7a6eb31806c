#pragma once
// A level of the game: the stage and fighters, the interface with the four screens of the
// game flow, and the four game-flow states of which only the lobby is active at the start.
#include "model/sound_names.h"
#include "platform/scene.h"

namespace content {

// Names the interface objects go by (the tutorial and the bot find them on screen).
namespace LevelNames {
inline constexpr const char* kRoot = "Level";
inline constexpr const char* kCanvas = "LevelCanvas";
inline constexpr const char* kFightButton = "FightButton";
inline constexpr const char* kNextButton = "NextButton";
inline constexpr const char* kRetryButton = "RetryButton";
inline constexpr const char* kGameScreen = "GameScreen";
inline constexpr const char* kWinLabel = "WinLabel";
inline constexpr const char* kWinScreen = "WinScreen";
inline constexpr const char* kFailScreen = "FailScreen";
inline constexpr const char* kDefeatTip = "DefeatTip";
inline constexpr const char* kFightHandName = "FightHand";
}  // namespace LevelNames

// Every scene carries the bootstrap: the first one initialises it, each saves on focus loss;
// and its sound: the music it starts with (the lobby's unless told), the mute key.
void AddInitService(platform::SceneObject* object, const char* music = Client::Sounds::kLobbyMusic);

// `index` is the scene's place in the level list (it picks the sky colour).
void BuildLevelScene(platform::Scene& scene, int index);

}  // namespace content
