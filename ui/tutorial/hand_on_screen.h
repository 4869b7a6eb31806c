#pragma once
// Keeps a pointing hand wholly on the screen: a hand that hangs below its fingertip turns over,
// to point down from above, when it would reach past the bottom of the safe area (a button
// at the screen's foot). Where it points stays where it was.
#include "platform/component.h"

namespace Client::View {

class HandOnScreen : public platform::Component {
 public:
  float largestScale = 1.0f;  // of the hand's pulse, so it does not turn over and back as it pulses

  bool turned() const { return _turned; }

 protected:
  void AfterUpdate() override;

 private:
  bool _turned = false;
};

}  // namespace Client::View
