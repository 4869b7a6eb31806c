#pragma once
// The dressing popup: the tab bar with its four buttons and tabs of part cards, the drop zone
// over the hero ("ModelRect") and the tutorial's "CraftYourHeroLabel", both direct children
// of the tab bar's object. While the popup is shown, a camera of its own frames the hero in
// the part of the screen above the cards.
#include <vector>

#include "framework/scene_link_registrator.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene_object.h"
#include "ui/dressing/ui_character_parts_tab.h"
#include "ui/tab_bar/ui_tap_cnotroller.h"

namespace content {

inline constexpr const char* kChoosePartPopupTabsLink = "choose-part-popup-tabs";
inline constexpr const char* kModelRectName = "ModelRect";
inline constexpr const char* kCraftYourHeroLabelName = "CraftYourHeroLabel";

struct DressingPopup {
  platform::SceneObject* root = nullptr;
  Client::Ui::UiTapCnotroller* tabs = nullptr;
  platform::SceneObject* modelRect = nullptr;
  platform::SceneObject* craftLabel = nullptr;
  std::vector<Client::Controllers::UiCharacterPartsTab*> partTabs;
  platform::VirtualCamera* camera = nullptr;
};

// Builds the popup under `parent` (an object below a canvas) and registers its tab bar.
// `heroRoot` is the lobby hero, whom the popup's camera frames.
DressingPopup BuildDressingPopup(platform::SceneObject* parent, platform::SceneObject* heroRoot,
                                 Vantel::SceneLinkRegistrator& registrator);

// Turns a virtual camera on while its object is shown.
class CameraWhileShown : public platform::Component {
 public:
  platform::Ref<platform::VirtualCamera> _camera;

 protected:
  void OnTurnOn() override {
    if (_camera) _camera->setEnabled(true);
  }
  void OnTurnOff() override {
    if (_camera) _camera->setEnabled(false);
  }
};

}  // namespace content
