#pragma once
// Shows one summed parameter (health or damage) of the worn parts, refreshed whenever the
// outfit changes. A change made while it is shown is also seen happen: the number counts from
// the old value to the new one, and the difference ("+90", "-20") rises from the badge.
#include "model/character_parameter.h"
#include "platform/component.h"
#include "platform/ui/text.h"

namespace Client::Players {
class PlayerModel;
}

namespace Client::Controllers {

class UiPlayerParameter : public platform::Component {
 public:
  static constexpr float kCountSeconds = 0.6f;
  static constexpr float kChangeSeconds = 1.4f;
  static constexpr float kChangeRise = 60.0f;  // canvas units the difference rises

  platform::Ref<platform::ui::Text> _label;
  Players::CharacterParameter _parameter = Players::CharacterParameter::Health;
  // The difference's label, hidden until a change (optional).
  platform::Ref<platform::ui::Text> _change;

  void Refresh();

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;
  void AfterUpdate() override;

 private:
  void ShowChange(int difference);

  Players::PlayerModel* _playerModel = nullptr;
  bool _listening = false;
  int _shown = 0;    // the number on the label now
  int _from = 0;     // the count runs from this
  int _to = 0;       // to the worn parts' value
  float _countTime = kCountSeconds;
  float _changeTime = kChangeSeconds;
  glm::vec2 _changeStart{0.0f};
};

}  // namespace Client::Controllers
