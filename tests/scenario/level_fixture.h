#pragma once
// A level played in-process from the start-up scene, headless, with the scripted pointer
// clicking what is on screen as a player would.
#include <functional>
#include <string>
#include <vector>

#include "model/enemy_model.h"
#include "model/player_model.h"
#include "platform/analytics.h"
#include "tools/engine_host.h"
#include "test_support.h"
#include "services/money.h"

namespace test {

class LevelFixture {
 public:
  // Starts the game with the stored counter at `level` (the number shown, from 1) and steps
  // until that level's scene is loaded. `storeFirst` writes stored settings before the start.
  // With a `dataDir` the settings live in its file, as in the game; otherwise in memory.
  explicit LevelFixture(int level = 1, uint64_t seed = 1, const std::function<void()>& storeFirst = {},
                        const std::string& dataDir = "");

  // Steps until `done` holds or `maxFrames` have run; returns whether it held.
  template <class Done>
  bool StepUntil(Done done, int maxFrames = 12000) {
    return test::StepUntil(engine, done, maxFrames);
  }
  void Seconds(float seconds);

  // The object of that name shown on the level's interface, or null.
  platform::SceneObject* Shown(const std::string& name) const;
  // Waits until the button is shown, then clicks its centre; false when it never shows.
  bool Click(const std::string& name);
  // Presses and releases the key over the next two frames.
  void TapKey(platform::Key key);
  // The level number of the scene now loaded.
  int levelNumber() const;
  platform::Scene* scene() const { return engine.activeScene(); }

  Client::Money& money() const;
  Client::Players::PlayerModel& playerModel() const;
  Client::Characters::EnemyModel& enemyModel() const;
  // "Start Level 1", "Complete Level 1", ... in the order sent.
  std::vector<std::string> events() const;

  tools::EngineHost engine;
};

}  // namespace test
