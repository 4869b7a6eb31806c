/*
 * A click goes to the tab bar found upward in the tree, which answers through OnSelected or
 * OnUnselected, and those swap the image's sprite.
 */
#include "ui/tab_bar/ui_tap_button.h"

#include "ui/tab_bar/ui_tap_cnotroller.h"

namespace Client::Ui {

void UiTapButton::OnCreate() { _uiTapCnotroller.reset(sceneObject()->FindComponentUpward<UiTapCnotroller>()); }

void UiTapButton::OnSelected() {
  if (_image) _image->sprite = _activeSprite;
}

void UiTapButton::OnUnselected() {
  if (_image) _image->sprite = _unactiveSprite;
}

void UiTapButton::OnTap(platform::ui::PointerEvent&) {
  if (_uiTapCnotroller) _uiTapCnotroller->SetSelectedButton(this);
}

}  // namespace Client::Ui
