/*
 * Compares the wallet's amount with the last one shown in every Update; turning on resets that
 * memory, so the label is written afresh.
 */
#include "ui/counters/ui_money.h"

#include <string>

#include "framework/shared_object.h"
#include "services/money.h"

namespace Client::Controllers {

void UiMoney::OnCreate() { _money = SharedObject::Nearest(*this).GetExternalLink<Money>(); }

void UiMoney::Update() {
  if (!_money || !_label) return;
  int amount = _money->amount();
  if (amount == _cache) return;
  _cache = amount;
  _label->text = std::to_string(amount);
}

}  // namespace Client::Controllers
