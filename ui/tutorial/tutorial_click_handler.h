#pragma once
// Attached by the tutorial to a button to learn that it was clicked.
#include "platform/component.h"
#include "platform/ui/pointer_listeners.h"

namespace Client::Tutorials {

class TutorialClickHandler : public platform::Component, public platform::ui::TapListener {
 public:
  bool isClicked() const { return _isClicked; }
  void setIsClicked(bool value) { _isClicked = value; }

  void OnTap(platform::ui::PointerEvent&) override { _isClicked = true; }

 private:
  bool _isClicked = false;
};

}  // namespace Client::Tutorials
