#include "content/dressing/dressing_popup.h"

#include <string>

#include "content/game_assets.h"
#include "content/hero_parts.h"
#include "content/interface_kit.h"
#include "framework/shared_object.h"
#include "platform/engine.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/model_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/buttons/button_interactable_controller.h"
#include "ui/dressing/slot_grid.h"
#include "ui/dressing/ui_character_part_slot_view.h"
#include "ui/dressing/ui_model_dragger.h"
#include "ui/tab_bar/ui_tap_button.h"

namespace content {

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Ui::UiCharacterPartSlotView;

constexpr glm::vec2 kCell{236.0f, 262.0f};
constexpr float kPanelHeight = 1010.0f;
constexpr glm::vec4 kCardColour{0.93f, 0.95f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.14f, 0.24f, 1.0f};

// A badge: a pill with the number as its first child and the icon beside it. Hidden until
// the slot view shows it.
void AddBadge(SceneObject* badges, const char* name, glm::vec2 anchor, const char* icon, glm::vec4 colour) {
  SceneObject* badge = CreateRect(name, badges, RectPlacement::At(anchor, {0, 0}, {108, 46}))->sceneObject();
  AddImage(badge, "button-pill", colour)->raycastTarget = false;
  Text* value = AddLabel(badge, "Value", RectPlacement::At({1, 0.5f}, {-8, 0}, {66, 40}), "0", 30);
  value->alignment = Alignment::MiddleRight;
  value->shadow = true;
  auto* iconImage = CreateRect("Icon", badge, RectPlacement::At({0, 0.5f}, {2, 0}, {44, 44}))->sceneObject()
                        ->AddComponent<Image>();
  iconImage->SetSprite(icon);
  iconImage->raycastTarget = false;
  badge->SetActive(false);
}

void BuildCard(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* card = CreateRect("Card", &slot, RectPlacement::Fill())->sceneObject();
  AddImage(card, "panel", kCardColour);
  auto* dragger = card->AddComponent<Client::Controllers::UiModelDragger>();
  dragger->_cardVisual.reset(card->GetComponent<RectTransform>());

  SceneObject* model = CreateRect("Model", card, RectPlacement::At({0.5f, 1}, {0, -6}, {224, 170}))->sceneObject();
  model->AddComponent<ModelImage>()->view.yawDegrees = 25;

  SceneObject* badges = CreateRect("Badges", card, RectPlacement::At({0.5f, 0}, {0, 44}, {224, 46}))->sceneObject();
  AddBadge(badges, "Health", {0, 0.5f}, "badge-health", {0.16f, 0.55f, 0.3f, 1});
  AddBadge(badges, "Damage", {1, 0.5f}, "badge-damage", {0.72f, 0.2f, 0.2f, 1});

  view._unlockState.reset(card);
  view._modelParent.reset(model);
  view._nameLabel.reset(AddLabel(card, "Name", RectPlacement::At({0.5f, 0}, {0, 6}, {228, 36}), "", 27, kInk));
}

void BuildLevelLock(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* lock = CreateRect("LevelLock", &slot, RectPlacement::Fill())->sceneObject();
  AddImage(lock, "panel", {0.27f, 0.29f, 0.36f, 0.96f});
  Text* level = AddLabel(lock, "Level", RectPlacement::At({0.5f, 0.5f}, {0, 10}, {220, 80}), "", 54);
  level->shadow = true;
  AddLabel(lock, "Caption", RectPlacement::At({0.5f, 0}, {0, 22}, {220, 40}), "to unlock", 28, {0.8f, 0.83f, 0.9f, 1});
  view._lockWithLevelState.reset(lock);
}

void BuildMoneyLock(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* panel = CreateRect("MoneyLock", &slot, RectPlacement::Fill())->sceneObject();
  AddImage(panel, "panel", {0.3f, 0.24f, 0.42f, 0.96f});
  AddLabel(panel, "Caption", RectPlacement::At({0.5f, 1}, {0, -36}, {220, 50}), "Open slot", 34);
  SceneObject* buttonObject =
      CreateRect("PriceButton", panel, RectPlacement::At({0.5f, 0}, {0, 40}, {200, 92}))->sceneObject();
  Image* image = AddImage(buttonObject, "button-pill", {1.0f, 0.76f, 0.2f, 1});
  auto* button = buttonObject->AddComponent<Button>();
  Text* price = AddLabel(buttonObject, "Price", RectPlacement::At({1, 0.5f}, {-18, 0}, {120, 70}), "", 44, kInk);
  price->alignment = Alignment::MiddleRight;
  auto* coin = CreateRect("Coin", buttonObject, RectPlacement::At({0, 0.5f}, {12, 0}, {58, 58}))->sceneObject()
                   ->AddComponent<Image>();
  coin->SetSprite("coin");
  coin->raycastTarget = false;
  auto* interactable = buttonObject->AddComponent<Client::Ui::Controller::ButtonInteractableController>();
  interactable->_renderUpdater._image.reset(image);
  view._lockWithMoneySlot._panelObject.reset(panel);
  view._lockWithMoneySlot._button.reset(button);
}

const Template& SlotTemplate() {
  struct Holder {
    Template slot{"Slot", [](SceneObject& root) {
                    auto* rt = root.AddComponent<RectTransform>();
                    rt->sizeDelta = kCell;
                    auto* view = root.AddComponent<UiCharacterPartSlotView>();
                    BuildCard(root, *view);
                    BuildLevelLock(root, *view);
                    BuildMoneyLock(root, *view);
                  }};
  };
  return Engine::Current().Local<Holder>().slot;
}

// A camera that frames the hero in the upper part of the screen, above the popup.
VirtualCamera* BuildCamera(SceneObject* heroRoot) {
  SceneObject* aim = CreateObject("DressingAim");
  glm::vec3 hero = heroRoot ? heroRoot->position() : glm::vec3(0.0f);
  aim->setLocalPosition(hero + glm::vec3(0.0f, -0.15f, 0.0f));
  SceneObject* stand = CreateObject("DressingCamera");
  stand->setLocalPosition(hero + glm::vec3(1.1f, 1.35f, -5.2f));
  auto* camera = stand->AddComponent<VirtualCamera>();
  camera->priority = 30;
  camera->lookAt.reset(aim);
  camera->fieldOfView = 50;
  camera->setEnabled(false);
  return camera;
}

Client::Ui::UiTapButton* AddTabButton(SceneObject* row, int index, int count, const std::string& caption) {
  float width = 250.0f, gap = 12.0f;
  float x = (index - (count - 1) * 0.5f) * (width + gap);
  SceneObject* object =
      CreateRect("TabButton" + std::to_string(index), row, RectPlacement::At({0.5f, 0.5f}, {x, 0}, {width, 104}))
          ->sceneObject();
  Image* image = AddImage(object, "button", {1.0f, 0.62f, 0.18f, 1});
  auto* button = object->AddComponent<Client::Ui::UiTapButton>();
  const ArtKit& art = ArtKit::Get();
  button->_activeSprite = &art.Get("button");
  button->_unactiveSprite = &art.Get("panel");
  button->_image.reset(image);
  Text* label = AddLabel(object, "Label", RectPlacement::Fill(), caption, 42);
  label->shadow = true;
  return button;
}

}  // namespace

DressingPopup BuildDressingPopup(SceneObject* parent, SceneObject* heroRoot,
                                 Vantel::SceneLinkRegistrator& registrator) {
  DressingPopup popup;
  GameAssets& assets = Assets();
  popup.root = CreateRect("ChoosePartPopup", parent, RectPlacement::Fill())->sceneObject();
  popup.camera = BuildCamera(heroRoot);
  popup.root->AddComponent<CameraWhileShown>()->_camera.reset(popup.camera);

  SceneObject* bar = CreateRect("Tabs", popup.root, RectPlacement::Fill())->sceneObject();
  // The controller first: it hides the other tabs before they fill themselves.
  popup.tabs = bar->AddComponent<Client::Ui::UiTapCnotroller>();
  registrator._namedLinks.push_back({kChoosePartPopupTabsLink, bar});

  popup.modelRect = CreateRect(kModelRectName, bar, RectPlacement::At({0.5f, 1}, {0, -110}, {720, 780}))->sceneObject();
  AddImage(popup.modelRect, "panel", {1.0f, 1.0f, 1.0f, 0.1f});
  Text* hint = AddLabel(popup.modelRect, "Hint", RectPlacement::At({0.5f, 0}, {0, 16}, {700, 60}),
                        "Drop a card on your hero", 40);
  hint->shadow = true;

  popup.craftLabel =
      AddLabel(bar, kCraftYourHeroLabelName, RectPlacement::At({0.5f, 1}, {0, -40}, {1000, 100}), "Craft your hero!", 80)
          ->sceneObject();
  popup.craftLabel->GetComponent<Text>()->outlineWidth = 4;
  popup.craftLabel->SetActive(false);

  RectPlacement panelPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-24, kPanelHeight}};
  AddImage(CreateRect("Panel", bar, panelPlacement)->sceneObject(), "panel", {0.13f, 0.15f, 0.24f, 0.95f});

  SceneObject* buttons = CreateRect("TabButtons", bar, RectPlacement::At({0.5f, 0}, {0, 890}, {1060, 110}))->sceneObject();
  int count = static_cast<int>(assets.tabModels.size());
  for (int i = 0; i < count; ++i) {
    popup.tabs->_tapButtons.emplace_back(AddTabButton(buttons, i, count, assets.tabModels[i]->name()));
    SceneObject* tabObject =
        CreateRect("Tab" + std::to_string(i), bar, RectPlacement::At({0.5f, 0}, {0, 24}, {1040, 846}))->sceneObject();
    tabObject->AddComponent<SharedObject>();
    auto* tab = tabObject->AddComponent<Client::Controllers::UiCharacterPartsTab>();
    tab->_partTypes = assets.tabPartTypes[i];
    tab->_tabModel = assets.tabModels[i].get();
    tab->_slotTemplate = &SlotTemplate();
    tab->_cardModels = [](std::string_view uiModel) { return CardModelTemplate(uiModel); };
    tab->_cardTitle = [](const Client::CharacterPartConfig& part) {
      return Assets().HeroSet(part.superAttackType()).displayName;
    };
    SceneObject* content = CreateRect("Content", tabObject, RectPlacement::Fill())->sceneObject();
    auto* grid = content->AddComponent<Client::Ui::SlotGrid>();
    grid->cellSize = kCell;
    grid->spacing = {16, 16};
    tab->_content.reset(content);
    popup.tabs->_tabs.emplace_back(tabObject);
    popup.partTabs.push_back(tab);
  }
  return popup;
}

}  // namespace content
