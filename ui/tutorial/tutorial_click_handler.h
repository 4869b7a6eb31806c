#pragma once
// Attached by the tutorial to a button to learn that it was clicked.
#include "platform/component.h"
#include "platform/ui/event_handlers.h"

namespace Client::Tutorials {

class TutorialClickHandler : public platform::Component, public platform::ui::IPointerClickHandler {
 public:
  bool isClicked() const { return _isClicked; }
  void setIsClicked(bool value) { _isClicked = value; }

  void OnPointerClick(platform::ui::PointerEventData&) override { _isClicked = true; }

 private:
  bool _isClicked = false;
};

}  // namespace Client::Tutorials
