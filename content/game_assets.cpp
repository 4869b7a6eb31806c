#include "content/game_assets.h"

#include "platform/analytics.h"
#include "platform/engine.h"
#include "services/level_loop_system.h"

namespace content {

GameAssets::GameAssets() {
  levelNames = {"Level1", "Level2", "Level3", "Level4", "Level5"};
  levelSystemTemplate = platform::Template("LevelLoopSystem", [this](platform::SceneObject& root) {
    auto* loop = root.AddComponent<Client::Services::LevelLoopSystem>();
    loop->_levelsName = levelNames;
    loop->_tutorialLevelsCount = tutorialLevelsCount;
  });
  analyticsClientTemplate = platform::Template("Analytics", [](platform::SceneObject& root) {
    root.AddComponent<platform::AnalyticsClient>();
  });
}

GameAssets& Assets() { return platform::Engine::Current().Local<GameAssets>(); }

}  // namespace content
