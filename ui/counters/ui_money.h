#pragma once
// Shows the wallet's amount. The label is rewritten only when the amount changed.
#include "platform/component.h"
#include "platform/ui/text.h"

namespace Client {
class Money;
}

namespace Client::Controllers {

class UiMoney : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _label;

 protected:
  void OnCreate() override;
  void OnTurnOn() override { _cache = -1; }
  void Update() override;

 private:
  Money* _money = nullptr;
  int _cache = -1;  // the amount last shown; -1 forces a refresh
};

}  // namespace Client::Controllers
