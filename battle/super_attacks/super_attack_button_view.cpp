/*
 * Passes the gauge's fill, the icon and the shine on to the configured scene parts, and relays
 * presses of the platform button to the view's own event. A part that isn't there is skipped, so a
 * view without a button still displays but raises no click from it.
 */
#include "battle/super_attacks/super_attack_button_view.h"

#include "platform/scene_object.h"

namespace Client::Ui {

void SuperAttackButtonView::OnCreate() {
  if (platform::ui::Button* button = _button.get()) button->onClick.Subscribe(this, &SuperAttackButtonView::OnClick);
}

void SuperAttackButtonView::SetFillAmount(float amount) {
  if (platform::ui::Image* image = _filledImage.get()) image->setFillAmount(amount);
}

void SuperAttackButtonView::SetSprite(std::string_view spriteName) {
  if (platform::ui::Image* image = _iconImage.get()) image->SetSprite(spriteName);
}

void SuperAttackButtonView::SetActiveLines(bool value) {
  if (platform::SceneObject* lines = _linesObject.get()) lines->SetOn(value);
}

}  // namespace Client::Ui
