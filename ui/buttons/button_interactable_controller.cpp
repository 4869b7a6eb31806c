/*
 * Works out each frame whether the button looks available, and touches the image only when that
 * answer changes.
 */
#include "ui/buttons/button_interactable_controller.h"

#include "framework/shared_object.h"
#include "platform/time.h"
#include "services/money.h"

namespace Client::Ui::Controller {

void ButtonInteractableController::OnCreate() { _money = SharedObject::Nearest(*this).GetExternalLink<Money>(); }

void ButtonInteractableController::AfterUpdate() {
  bool available = true;
  if (_checkMoney) available = _money && _money->amount() >= _moneyValue;
  // The frame that uses up the cooldown still counts as unavailable; the look returns on the next.
  if (useCooldown && cooldown > 0.0f) {
    cooldown -= platform::GameTime::delta();
    available = false;
  }
  // Every checker is asked every frame, whatever the others said.
  for (const auto& checker : _controllers) available = checker->canShow() && available;
  // _needInit lets the first pass through even when the answer equals the initial false.
  if (available == _cacheState && !_needInit) return;
  _renderUpdater.SetActive(available);
  _cacheState = available;
  _needInit = false;
}

}  // namespace Client::Ui::Controller
