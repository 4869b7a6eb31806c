#pragma once
// The one-time bootstrap of the process-wide services (wallet, player model, level loop,
// saveable assets, analytics), and their save whenever the application loses focus or a
// level ends.
#include <vector>

#include "framework/event.h"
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
  // Raised before anything is written: what the player earned but the models do not hold
  // yet (coins still in flight) gets in first.
  static Vantel::Event<>& onBeforeSave();
  // A level was won or lost: its outcome (the wallet, the models and, after a win, the
  // counter of the level to play next) is flushed at once, so a game killed on the result
  // screen keeps it.
  static void OnLevelEnded(bool won);
  // A won level's reward whose coins have not landed yet. It is saved as part of the wallet,
  // so a stop before they land finds it paid at the next start; the coins pay it off as they
  // land (RewardLanded), and PayOwedReward puts what they did not bring into the wallet.
  static void OweReward(int coins);
  static void RewardLanded(int coins);
  static void PayOwedReward();
  // The player's progress flushed now, as on focus loss: the level flow calls it when the
  // level counter advances.
  static void SaveProgress();
  // Starts the player over: every stored value but the device's own settings (sound,
  // volumes, vibration and the like) is forgotten and flushed at once, the wallet and the
  // level counter go back to 0, and the first level loads, where the models are loaded afresh
  // before anything looks them up (the cards of this scene still point at the old ones).
  static void ResetProgress();

 protected:
  void OnTurnOn() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  void Money_Init();
  void PlayerModel_Init();
  void LevelSystem_Init();
  void SaveObjects_Load();
  void Analytics_Init();
  void FinishReset();
  static void SaveAll(const std::vector<platform::Object*>& saveObjects);
  static void Money_Save();
  static void PlayerModel_Save();
  static void SaveObjects_Save(const std::vector<platform::Object*>& saveObjects);
};

// Loads the player's current level one second after the first frame.
class AppInitStartup : public platform::Component {
 protected:
  void OnCreate() override;
  void Start() override;

 private:
  platform::Routine LoadCurrentLevel();
  Services::ILevelLoader* _levelLoader = nullptr;
};

}  // namespace Client
