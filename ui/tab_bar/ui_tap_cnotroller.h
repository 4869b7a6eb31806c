#pragma once
// The dressing popup's tab bar: exactly one button is selected and exactly its tab is shown.
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace Client::Ui {

class UiTapButton;

class UiTapCnotroller : public platform::Component {
 public:
  // Authored: tab i belongs to button i.
  std::vector<platform::Ref<UiTapButton>> _tapButtons;
  std::vector<platform::Ref<platform::SceneObject>> _tabs;

  void SetSelectedButton(UiTapButton* button);
  int buttonCount() const { return static_cast<int>(_tapButtons.size()); }
  UiTapButton* GetButton(int i) const;
  platform::SceneObject* GetTab(int i) const;
  // The button shown as selected, or null before the first selection.
  UiTapButton* selectedButton() const { return _selected.get(); }

 protected:
  void OnCreate() override;

 private:
  platform::Ref<UiTapButton> _selected;
};

}  // namespace Client::Ui
