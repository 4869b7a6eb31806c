#pragma once
// The level counter, stored as "level", mapped to level scenes: the leading tutorial
// scenes play once, the rest repeat in a loop while the counter keeps growing.
#include <string>
#include <vector>

#include "platform/component.h"

namespace Client::Services {

class IGameLevel {
 public:
  virtual ~IGameLevel() = default;
  virtual int currentIndex() const = 0;
  virtual int currentNumber() const = 0;  // shown to the player, from 1
};

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  virtual void LoadNext() = 0;
  virtual void Reload() = 0;
};

class LevelLoopSystem : public platform::Component, public IGameLevel, public ILevelLoader {
 public:
  int currentIndex() const override { return _currentLevel; }
  int currentNumber() const override { return _currentLevel + 1; }
  void LoadNext() override { LoadNextLevel(); }
  void Reload() override { ReloadLevel(); }

  void LoadNextLevel();
  void ReloadLevel();
  void LoadLevel(int id);
  // The current level is won: the stored counter names the next one already.
  void StoreNextLevel();
  // Takes the stored counter (0 when absent), as at start-up.
  void ReadCounter();

  // Scene index for counter `lvl` with `count` names of which `ignoreLoopLevelsCount` lead.
  // When the leading scenes are not fewer than all scenes, the whole list loops; -1 for no scenes.
  static int ValidateLevel(int lvl, int count, int ignoreLoopLevelsCount);

  // The highest counter a stored file may hold.
  static constexpr int kMaxLevel = 1'000'000'000;

  int _tutorialLevelsCount = 2;
  std::vector<std::string> _levelsName;

 protected:
  void OnTurnOn() override;

 private:
  int _currentLevel = 0;
};

}  // namespace Client::Services

namespace Client {
using Services::IGameLevel;
using Services::ILevelLoader;
}  // namespace Client
