#include "content/dressing/dressing_popup.h"

#include <string>

#include "content/game_assets.h"
#include "content/hero_parts.h"
#include "framework/shared_object.h"
#include "platform/engine_calls.h"
#include "platform/render/art_kit.h"
#include "platform/ui/model_image.h"
#include "platform/ui/rect_layout.h"
#include "ui/buttons/button_interactable_controller.h"
#include "ui/dressing/slot_grid.h"
#include "ui/dressing/ui_character_part_slot_view.h"
#include "ui/dressing/ui_model_dragger.h"
#include "ui/tab_bar/ui_tap_button.h"
#include "ui/widgets.h"

namespace content {

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Ui::AddImage;
using Client::Ui::AddLabel;
using Client::Ui::UiCharacterPartSlotView;

// The popup fills the lower part of the lobby, between the fight button and the hero.
constexpr glm::vec2 kCell{236.0f, 220.0f};
constexpr float kCellGap = 12.0f;
constexpr float kPanelBottom = 250.0f;
constexpr float kTabButtonsHeight = 96.0f;
constexpr float kTabHeight = 3 * kCell.y + 2 * kCellGap;  // three rows of four cards
constexpr float kPanelHeight = 16 + kTabButtonsHeight + 12 + kTabHeight + 16;
constexpr float kPanelTop = kPanelBottom + kPanelHeight;
constexpr glm::vec4 kCardColour{0.93f, 0.95f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.14f, 0.24f, 1.0f};

Text* AddInkLabel(SceneObject* parent, const char* name, const RectPlacement& placement, const std::string& text,
                  float size, glm::vec4 colour) {
  Text* label = AddLabel(parent, name, placement, text, size);
  label->color = colour;
  return label;
}

// A badge: a pill with the number as its first child and the icon beside it. Hidden until
// the slot view shows it.
void AddBadge(SceneObject* badges, const char* name, glm::vec2 anchor, const char* icon, glm::vec4 colour) {
  Image* pill = AddImage(badges, name, RectPlacement::At(anchor, {0, 0}, {108, 46}), "button-pill", colour,
                         ImageType::Sliced);
  pill->hittable = false;
  SceneObject* badge = pill->sceneObject();
  Text* value = AddLabel(badge, "Value", RectPlacement::At({1, 0.5f}, {-8, 0}, {66, 40}), "0", 30);
  value->alignment = Alignment::MiddleRight;
  value->shadow = true;
  AddImage(badge, "Icon", RectPlacement::At({0, 0.5f}, {2, 0}, {44, 44}), icon, glm::vec4(1.0f))->hittable = false;
  badge->SetOn(false);
}

// The card is the unlock state itself, so a locked slot has no card to drag.
void BuildCard(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* card = AddImage(&slot, "Card", RectPlacement::Fill(), "panel", kCardColour, ImageType::Sliced)->sceneObject();
  auto* dragger = card->Attach<Client::Controllers::UiModelDragger>();
  dragger->_cardVisual.reset(card->Get<RectLayout>());

  SceneObject* model = CreateRect("Model", card, RectPlacement::At({0.5f, 1}, {0, -4}, {224, 126}))->sceneObject();
  model->Attach<ModelImage>()->view.yawDegrees = 25;

  SceneObject* badges = CreateRect("Badges", card, RectPlacement::At({0.5f, 0}, {0, 40}, {224, 46}))->sceneObject();
  AddBadge(badges, "Health", {0, 0.5f}, "badge-health", {0.16f, 0.55f, 0.3f, 1});
  AddBadge(badges, "Damage", {1, 0.5f}, "badge-damage", {0.72f, 0.2f, 0.2f, 1});

  view._unlockState.reset(card);
  view._modelParent.reset(model);
  view._nameLabel.reset(AddInkLabel(card, "Name", RectPlacement::At({0.5f, 0}, {0, 2}, {228, 38}), "", 36, kInk));
}

void BuildLevelLock(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* lock =
      AddImage(&slot, "LevelLock", RectPlacement::Fill(), "panel", {0.27f, 0.29f, 0.36f, 0.96f}, ImageType::Sliced)
          ->sceneObject();
  AddLabel(lock, "Level", RectPlacement::At({0.5f, 0.5f}, {0, 16}, {220, 80}), "", 54)->shadow = true;
  AddInkLabel(lock, "Caption", RectPlacement::At({0.5f, 0}, {0, 20}, {220, 40}), "to unlock", 36, {0.8f, 0.83f, 0.9f, 1});
  view._lockWithLevelState.reset(lock);
}

void BuildMoneyLock(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* panel =
      AddImage(&slot, "MoneyLock", RectPlacement::Fill(), "panel", {0.3f, 0.24f, 0.42f, 0.96f}, ImageType::Sliced)
          ->sceneObject();
  AddLabel(panel, "Caption", RectPlacement::At({0.5f, 1}, {0, -30}, {220, 50}), "Open slot", 36);
  Image* image = AddImage(panel, "PriceButton", RectPlacement::At({0.5f, 0}, {0, 30}, {200, 92}), "button-pill",
                          {1.0f, 0.76f, 0.2f, 1}, ImageType::Sliced);
  SceneObject* buttonObject = image->sceneObject();
  auto* button = buttonObject->Attach<Button>();
  button->optional = true;
  Text* price = AddInkLabel(buttonObject, "Price", RectPlacement::At({1, 0.5f}, {-18, 0}, {120, 70}), "", 44, kInk);
  price->alignment = Alignment::MiddleRight;
  AddImage(buttonObject, "Coin", RectPlacement::At({0, 0.5f}, {12, 0}, {58, 58}), "coin", glm::vec4(1.0f))
      ->hittable = false;
  auto* interactable = buttonObject->Attach<Client::Ui::Controller::ButtonInteractableController>();
  interactable->_renderUpdater._image.reset(image);
  view._lockWithMoneySlot._panelObject.reset(panel);
  view._lockWithMoneySlot._button.reset(button);
}

const Template& SlotTemplate() {
  struct Holder {
    Template slot{"Slot", [](SceneObject& root) {
                    auto* rt = root.Attach<RectLayout>();
                    rt->size = kCell;
                    auto* view = root.Attach<UiCharacterPartSlotView>();
                    BuildCard(root, *view);
                    BuildLevelLock(root, *view);
                    BuildMoneyLock(root, *view);
                  }};
  };
  return Local<Holder>().slot;
}

// A camera in front of the hero that shows it whole above the popup.
VirtualCamera* BuildCamera(SceneObject* heroRoot) {
  glm::vec3 hero = heroRoot ? heroRoot->position() : glm::vec3(0.0f);
  SceneObject* aim = CreateObject("DressingAim");
  aim->setLocalPosition(hero + glm::vec3(0.0f, -0.39f, 0.0f));
  SceneObject* stand = CreateObject("DressingCamera");
  stand->setLocalPosition(hero + glm::vec3(-1.3f, 1.1f, 6.4f));
  auto* camera = stand->Attach<VirtualCamera>();
  camera->priority = 30;
  camera->lookAt.reset(aim);
  camera->fieldOfView = 50;
  camera->setEnabled(false);
  return camera;
}

Client::Ui::UiTapButton* AddTabButton(SceneObject* row, int index, int count, const std::string& caption) {
  float width = 250.0f, gap = 12.0f;
  float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * (width + gap);
  Image* image = AddImage(row, "TabButton" + std::to_string(index), RectPlacement::At({0.5f, 0.5f}, {x, 0}, {width, 96}),
                          "button", {1.0f, 0.62f, 0.18f, 1}, ImageType::Sliced);
  auto* button = image->sceneObject()->Attach<Client::Ui::UiTapButton>();
  const ArtKit& art = ArtKit::Get();
  button->_activeSprite = &art.Get("button");
  button->_unactiveSprite = &art.Get("panel");
  button->_image.reset(image);
  AddLabel(image->sceneObject(), "Label", RectPlacement::Fill(), caption, 42)->shadow = true;
  return button;
}

}  // namespace

DressingPopup BuildDressingPopup(SceneObject* parent, SceneObject* heroRoot,
                                 Vantel::SceneLinkRegistrator& registrator) {
  DressingPopup popup;
  GameAssets& assets = Assets();
  popup.root = CreateRect("ChoosePartPopup", parent, RectPlacement::Fill())->sceneObject();
  popup.camera = BuildCamera(heroRoot);
  popup.root->Attach<CameraWhileShown>()->_camera.reset(popup.camera);

  SceneObject* bar = CreateRect("Tabs", popup.root, RectPlacement::Fill())->sceneObject();
  // The controller first: it hides the other tabs before they fill themselves.
  popup.tabs = bar->Attach<Client::Ui::UiTapCnotroller>();
  registrator._namedLinks.push_back({kChoosePartPopupTabsLink, bar});

  // Over the hero, between the top bar's labels and the cards.
  Image* zone = AddImage(bar, kModelRectName, RectPlacement::At({0.5f, 1}, {0, -390}, {760, 1920 - 390 - kPanelTop - 10}),
                         "panel", {1.0f, 1.0f, 1.0f, 0.1f}, ImageType::Sliced);
  popup.modelRect = zone->sceneObject();
  AddLabel(popup.modelRect, "Hint", RectPlacement::At({0.5f, 0}, {0, 10}, {740, 50}), "Drop a card on your hero", 36)
      ->shadow = true;

  // Where the fight button stands, until the player has dressed the hero.
  Text* craft = AddLabel(bar, kCraftYourHeroLabelName, RectPlacement::At({0.5f, 0}, {0, 60}, {1000, 150}),
                         "Craft your hero!", 96);
  craft->color = {1.0f, 0.85f, 0.25f, 1.0f};
  craft->outlineWidth = 5;
  craft->outlineColor = {0.08f, 0.08f, 0.16f, 1.0f};
  popup.craftLabel = craft->sceneObject();
  popup.craftLabel->SetOn(false);

  AddImage(bar, "Panel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, kPanelBottom}, {-24, kPanelHeight}}, "panel",
           {0.13f, 0.15f, 0.24f, 0.95f}, ImageType::Sliced);

  SceneObject* buttons =
      CreateRect("TabButtons", bar, RectPlacement::At({0.5f, 0}, {0, kPanelTop - 16 - kTabButtonsHeight}, {1060, kTabButtonsHeight}))
          ->sceneObject();
  int count = static_cast<int>(assets.tabModels.size());
  for (int i = 0; i < count; ++i) {
    popup.tabs->_tapButtons.emplace_back(AddTabButton(buttons, i, count, assets.tabModels[i]->name()));
    SceneObject* tabObject =
        CreateRect("Tab" + std::to_string(i), bar, RectPlacement::At({0.5f, 0}, {0, kPanelBottom + 16}, {1040, kTabHeight}))
            ->sceneObject();
    tabObject->Attach<SharedObject>();
    auto* tab = tabObject->Attach<Client::Controllers::UiCharacterPartsTab>();
    tab->_partTypes = assets.tabPartTypes[static_cast<size_t>(i)];
    tab->_tabModel = assets.tabModels[static_cast<size_t>(i)].get();
    tab->_slotTemplate = &SlotTemplate();
    tab->_cardModels = [](std::string_view uiModel) { return CardModelTemplate(uiModel); };
    tab->_cardTitle = [](const Client::CharacterPartConfig& part) {
      return Assets().HeroSet(part.superAttackType()).displayName;
    };
    SceneObject* content = CreateRect("Content", tabObject, RectPlacement::Fill())->sceneObject();
    auto* grid = content->Attach<Client::Ui::SlotGrid>();
    grid->cellSize = kCell;
    grid->spacing = {kCellGap, kCellGap};
    tab->_content.reset(content);
    popup.tabs->_tabs.emplace_back(tabObject);
    popup.partTabs.push_back(tab);
  }
  return popup;
}

}  // namespace content
