/*
 * Maps a growing level counter to a limited list of scenes. OnTurnOn takes the counter from the
 * settings, and LoadLevel turns it into a scene index through ValidateLevel before opening the
 * scene. The counter itself is never wrapped, only the index.
 */
#include "services/level_loop_system.h"

#include <algorithm>

#include "model/stored_keys.h"
#include "platform/engine_calls.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Client::Services {

namespace {
constexpr const char* kLevelKey = StoredKeys::kLevel;
}

// With 5 scenes of which 2 lead, counters 0 to 4 map to themselves, 5 gives 2 + 3 % 3 = 2, and 7
// gives 2 + 5 % 3 = 4.
int LevelLoopSystem::ValidateLevel(int lvl, int count, int ignoreLoopLevelsCount) {
  if (count <= 0) return -1;
  if (lvl < count) return lvl;  // inside the list (written so the largest counter cannot overflow)
  // Falling back to 0 keeps the divisor below above 0.
  int loopStart = ignoreLoopLevelsCount < count ? ignoreLoopLevelsCount : 0;
  return loopStart + (lvl - loopStart) % (count - loopStart);
}

void LevelLoopSystem::OnTurnOn() {
  ReadCounter();
  int count = static_cast<int>(_levelsName.size());
  if (count > 0 && _tutorialLevelsCount >= count) {
    platform::Log::Warning("LevelLoopSystem.OnTurnOn(InvalidConfig, tutorial levels=" +
                           std::to_string(_tutorialLevelsCount) + ", scenes=" + std::to_string(count) +
                           "): looping over the whole list");
  }
}

// Corrects only the counter in memory; the stored value stays as it was.
void LevelLoopSystem::ReadCounter() {
  _currentLevel = platform::Settings::ReadInt(kLevelKey, 0);
  if (_currentLevel < 0) {
    platform::Log::Warning("LevelLoopSystem.OnTurnOn(stored level " + std::to_string(_currentLevel) +
                           " is below 0; starting from level 1)");
    _currentLevel = 0;
  } else if (_currentLevel > kMaxLevel) {
    // Only a hand-edited file gets here; the shown number and the next level must not overflow.
    platform::Log::Warning("LevelLoopSystem.OnTurnOn(stored level " + std::to_string(_currentLevel) +
                           " is out of range; playing level " + std::to_string(kMaxLevel + 1) + ")");
    _currentLevel = kMaxLevel;
  }
}

void LevelLoopSystem::LoadLevel(int id) {
  int index = ValidateLevel(id, static_cast<int>(_levelsName.size()), _tutorialLevelsCount);
  if (index < 0) {
    platform::Log::Error("LevelLoopSystem.LoadLevel(NoLevels)");
    return;
  }
  platform::OpenScene(_levelsName[index]);
}

// Leaves _currentLevel alone, so ReloadLevel still repeats the level just won. At counter 3 this
// stores 4, and LoadNextLevel later moves to 4 and stores 4 again.
void LevelLoopSystem::StoreNextLevel() { platform::Settings::WriteInt(kLevelKey, std::min(_currentLevel + 1, kMaxLevel)); }

void LevelLoopSystem::LoadNextLevel() {
  ++_currentLevel;
  LoadLevel(_currentLevel);
  platform::Settings::WriteInt(kLevelKey, _currentLevel);
}

void LevelLoopSystem::ReloadLevel() { LoadLevel(_currentLevel); }

}  // namespace Client::Services
