#pragma once
// The configuration assets and object templates of the game, created once per process.
#include <string>
#include <vector>

#include "model/player_model.h"
#include "platform/scene.h"

namespace content {

struct GameAssets {
  GameAssets();
  Client::Players::PlayerModel playerModel;
  std::vector<std::string> levelNames;
  int tutorialLevelsCount = 2;
  platform::Template levelSystemTemplate;
  platform::Template analyticsClientTemplate;
};

// The process's assets (built on first use).
GameAssets& Assets();

}  // namespace content
