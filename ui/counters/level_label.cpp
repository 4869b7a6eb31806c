/*
 * Writes the current level number into the label each time the object is turned on, and does
 * nothing without a label or level service.
 */
#include "ui/counters/level_label.h"

#include <string>

#include "framework/shared_object.h"
#include "services/level_loop_system.h"

namespace Client::Controllers {

void LevelLabel::OnCreate() { _gameLevel = SharedObject::Nearest(*this).GetExternalLink<Services::IGameLevel>(); }

void LevelLabel::OnTurnOn() {
  if (!_gameLevel || !_label) return;
  _label->text = "LEVEL " + std::to_string(_gameLevel->currentNumber());
}

}  // namespace Client::Controllers
