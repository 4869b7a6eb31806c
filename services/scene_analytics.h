#pragma once
// Reports the progression of the current level (start, complete, fail) to the analytics
// client that the bootstrap created, with the text "Level {number}".
#include <string>

#include "platform/component.h"

namespace Client {

namespace Services {
class IGameLevel;
}

class SceneAnalytics : public platform::Component {
 public:
  void LevelStart();
  void LevelComplete();
  void LevelFail();
  // "Level {0}" with the shown level number.
  std::string GetLevel() const;

 protected:
  void OnCreate() override;

 private:
  Services::IGameLevel* _gameLevel = nullptr;
};

}  // namespace Client
