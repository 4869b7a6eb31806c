/*
 * Every selection walks the whole button list, so the old choice is cleared in the same pass that
 * marks the new one and shows its tab.
 */
#include "ui/tab_bar/ui_tap_cnotroller.h"

#include "ui/tab_bar/ui_tap_button.h"

namespace Client::Ui {

void UiTapCnotroller::OnCreate() {
  if (!_tapButtons.empty()) SetSelectedButton(_tapButtons.front().get());
}

void UiTapCnotroller::SetSelectedButton(UiTapButton* button) {
  _selected.reset(button);
  for (size_t i = 0; i < _tapButtons.size(); ++i) {
    UiTapButton* each = _tapButtons[i].get();
    bool selected = each && each == button;
    if (each) {
      if (selected)
        each->OnSelected();
      else
        each->OnUnselected();
    }
    // A null button still gets its tab hidden, and buttons beyond the last tab have none to
    // switch.
    if (i < _tabs.size() && _tabs[i]) _tabs[i]->SetOn(selected);
  }
}

UiTapButton* UiTapCnotroller::GetButton(int i) const {
  if (i < 0 || i >= buttonCount()) return nullptr;
  return _tapButtons[static_cast<size_t>(i)].get();
}

platform::SceneObject* UiTapCnotroller::GetTab(int i) const {
  if (i < 0 || i >= static_cast<int>(_tabs.size())) return nullptr;
  return _tabs[static_cast<size_t>(i)].get();
}

}  // namespace Client::Ui
