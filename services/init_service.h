#pragma once
// The one-time bootstrap of the process-wide services (wallet, player model, level loop,
// saveable assets, analytics), and their save whenever the application loses focus.
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"

namespace Client::Players {
class PlayerModel;
}

namespace Client {

class Money;
namespace Services {
class LevelLoopSystem;
class ILevelLoader;
}

class InitService : public platform::Component {
 public:
  int creationPriority() const override { return -1000; }

  Players::PlayerModel* _playerModelSo = nullptr;
  const platform::Template* _levelSystemTemplate = nullptr;
  std::vector<platform::Object*> _saveObjects;  // entries that are not ISave are skipped
  const platform::Template* _analyticsClientTemplate = nullptr;

  // The process-wide services, once the first instance has initialised.
  static Money* money();
  static Services::LevelLoopSystem* levelSystem();
  // Writes the wallet, the player model and the bootstrap's saveable assets and flushes the
  // store, as on focus loss: called when a level is won or lost, so a killed game keeps it.
  static void SaveProgress();

 protected:
  void OnEnable() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  void Money_Init();
  void PlayerModel_Init();
  void LevelSystem_Init();
  void SaveObjects_Load();
  void Analytics_Init();
  static void Money_Save();
  static void PlayerModel_Save();
  static void SaveObjects_Save(const std::vector<platform::Object*>& saveObjects);
};

// Loads the player's current level one second after the first frame.
class AppInitStartup : public platform::Component {
 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Routine LoadCurrentLevel();
  Services::ILevelLoader* _levelLoader = nullptr;
};

}  // namespace Client
