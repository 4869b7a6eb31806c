#pragma once
// Shows one summed parameter (health or damage) of the worn parts, refreshed whenever the
// outfit changes.
#include "model/character_parameter.h"
#include "platform/component.h"
#include "platform/ui/text.h"

namespace Client::Players {
class PlayerModel;
}

namespace Client::Controllers {

class UiPlayerParameter : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _label;
  Players::CharacterParameter _parameter = Players::CharacterParameter::Health;

  void Refresh();

 protected:
  void OnCreate() override;
  void OnTurnOn() override;

 private:
  Players::PlayerModel* _playerModel = nullptr;
};

}  // namespace Client::Controllers
