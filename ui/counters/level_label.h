#pragma once
// Shows the level number the player sees ("LEVEL 1" on the first level).
#include "platform/component.h"
#include "platform/ui/text.h"

namespace Client::Services {
class IGameLevel;
}

namespace Client::Controllers {

class LevelLabel : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _label;

 protected:
  void OnCreate() override;
  void OnTurnOn() override;

 private:
  Services::IGameLevel* _gameLevel = nullptr;
};

}  // namespace Client::Controllers
