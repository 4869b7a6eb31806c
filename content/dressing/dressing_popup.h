#pragma once
// The dressing popup: the tab bar with its four buttons and tabs of part cards, the drop zone
// over the hero ("ModelRect") and the tutorial's "CraftYourHeroLabel", both direct children
// of the tab bar's object. While the popup is shown, a camera of its own frames the hero in
// the drop zone.
#include <vector>

#include "content/battle_set.h"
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

// Builds the popup under `parent` (an object below a canvas) and registers its tab bar. The
// popup's camera frames the set's hero in the drop zone while the popup is shown.
DressingPopup BuildDressingPopup(platform::SceneObject* parent, const BattleSet& set,
                                 Vantel::SceneLinkRegistrator& registrator);

}  // namespace content
