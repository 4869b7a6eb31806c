#include "ui/counters/ui_player_parameter.h"

#include <string>

#include "framework/shared_object.h"
#include "model/player_model.h"

namespace Client::Controllers {

void UiPlayerParameter::OnCreate() { _playerModel = SharedObject::Nearest(*this).GetExternalLink<Players::PlayerModel>(); }

void UiPlayerParameter::OnTurnOn() {
  if (!_playerModel) return;
  Refresh();
  WhileOn(_playerModel->dressedParts().onUpdate.Listen(this, &UiPlayerParameter::Refresh));
}

void UiPlayerParameter::Refresh() {
  if (!_playerModel || !_label) return;
  _label->text = std::to_string(_playerModel->dressedParts().GetParameter(_parameter));
}

}  // namespace Client::Controllers
