/*
 * Builds the dressing popup as a tree of interface objects and joins its pieces by references. The
 * root carries the DressingView that runs the popup's camera; below it a bar object holds the tab
 * controller, the drop zone, the tutorial label, the panel, the row of tab buttons and one tab per
 * tab model. All tabs share one slot template, whose three faces (card, level lock, money lock)
 * are handed to the slot view on the same object. Buttons, tabs and part tabs are appended in one
 * loop, so the same index means the same tab in all three lists.
 */
#include "content/dressing/dressing_popup.h"

#include <string>

#include "content/game_assets.h"
#include "content/dressing/dressing_view.h"
#include "content/dressing/lobby_layout.h"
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

namespace L = LobbyLayout;
// The template's rect, the grid's cells and the touch area of the money lock all take their size
// from this, so a slot and its grid cell cannot drift apart.
constexpr glm::vec2 kCell = L::kCard;
constexpr glm::vec2 kBadge{114.0f, 46.0f};
constexpr glm::vec4 kCardColour{0.93f, 0.95f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.14f, 0.24f, 1.0f};

Text* AddInkLabel(SceneObject* parent, const char* name, const RectPlacement& placement, const std::string& text,
                  float size, glm::vec4 colour) {
  Text* label = AddLabel(parent, name, placement, text, size);
  label->color = colour;
  return label;
}

// A badge: a pill with the number as its first child and the icon beside it, clear of three
// digits. Hidden until the slot view shows it.
void AddBadge(SceneObject* badges, const char* name, glm::vec2 anchor, const char* icon, glm::vec4 colour) {
  // Not hittable, like the icon below, so that a press on a badge reaches the card and can start a
  // drag.
  Image* pill = AddImage(badges, name, RectPlacement::At(anchor, {0, 0}, kBadge), "button-pill", colour,
                         ImageType::Sliced);
  pill->hittable = false;
  SceneObject* badge = pill->sceneObject();
  // The number's box ends 4 short of the pill's right edge, so on the 114 wide pill it runs from
  // 38 to 110, and the icon from 3 to 37. A wider number box would run into the icon.
  Text* value = AddLabel(badge, "Value", RectPlacement::At({1, 0.5f}, {-4, 0}, {72, 40}), "0", 36);
  value->alignment = Alignment::MiddleRight;
  value->shadow = true;
  AddImage(badge, "Icon", RectPlacement::At({0, 0.5f}, {3, 0}, {34, 34}), icon, glm::vec4(1.0f))->hittable = false;
  badge->SetOn(false);
}

// The card is the unlock state itself, so a locked slot has no card to drag.
void BuildCard(SceneObject& slot, UiCharacterPartSlotView& view) {
  // Builds the face of an open slot and gives the view its parts. The card object serves both as
  // the view's unlock state and as the visual its own dragger moves.
  SceneObject* card = AddImage(&slot, "Card", RectPlacement::Fill(), "panel", kCardColour, ImageType::Sliced)->sceneObject();
  auto* dragger = card->Attach<Client::Controllers::UiModelDragger>();
  dragger->_cardVisual.reset(card->Get<RectLayout>());

  // An empty holder: the view gets it as the parent for the part's model, and the ModelImage on it
  // shows the model turned by 25 degrees.
  SceneObject* model = CreateRect("Model", card, RectPlacement::At({0.5f, 1}, {0, -4}, {224, 126}))->sceneObject();
  model->Attach<ModelImage>()->view.yawDegrees = 25;

  // Wide enough for two badges with 4 between them: 2 * 114 + 4 = 232. Health keeps to the left
  // end and damage to the right.
  SceneObject* badges = CreateRect("Badges", card, RectPlacement::At({0.5f, 0}, {0, 40}, {2 * kBadge.x + 4, kBadge.y}))->sceneObject();
  AddBadge(badges, "Health", {0, 0.5f}, "badge-health", {0.16f, 0.55f, 0.3f, 1});
  AddBadge(badges, "Damage", {1, 0.5f}, "badge-damage", {0.72f, 0.2f, 0.2f, 1});

  // The worn card: a tick in its corner; a hand's or leg's side in the other.
  Image* tick = AddImage(card, "Worn", RectPlacement::At({0, 1}, {6, -6}, {54, 54}), "circle", {0.2f, 0.68f, 0.3f, 1});
  tick->hittable = false;
  Text* mark = AddLabel(tick->sceneObject(), "Tick", RectPlacement::Fill(), "✓", 40);
  mark->shadow = true;
  tick->sceneObject()->SetOn(false);
  view._wornMark.reset(tick->sceneObject());
  Image* sideBack = AddImage(card, "Side", RectPlacement::At({1, 1}, {-6, -6}, {54, 54}), "circle", {0.25f, 0.3f, 0.5f, 1});
  sideBack->hittable = false;
  Text* side = AddLabel(sideBack->sceneObject(), "Letter", RectPlacement::Fill(), "", 38);
  side->shadow = true;
  // The view is given the letter, while the circle around it starts switched off. Setting the
  // letter's text alone therefore does not make it visible.
  sideBack->sceneObject()->SetOn(false);
  view._sideLabel.reset(side);

  view._unlockState.reset(card);
  view._modelParent.reset(model);
  view._nameLabel.reset(AddInkLabel(card, "Name", RectPlacement::At({0.5f, 0}, {0, 2}, {228, 38}), "", 36, kInk));
}

// Builds the face that names a level. It fills the slot just as the card and the money lock do,
// and none of the three is switched off here, so the choice of the face to show is left to the
// slot view. The level text starts empty; only the caption is fixed.
void BuildLevelLock(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* lock =
      AddImage(&slot, "LevelLock", RectPlacement::Fill(), "panel", {0.27f, 0.29f, 0.36f, 0.96f}, ImageType::Sliced)
          ->sceneObject();
  AddLabel(lock, "Level", RectPlacement::At({0.5f, 0.5f}, {0, 16}, {220, 80}), "", 54)->shadow = true;
  AddInkLabel(lock, "Caption", RectPlacement::At({0.5f, 0}, {0, 20}, {220, 40}), "to unlock", 36, {0.8f, 0.83f, 0.9f, 1});
  view._lockWithLevelState.reset(lock);
}

// Builds the face that offers the slot for money. The view receives the panel and the button in
// its money lock; the price label starts empty.
void BuildMoneyLock(SceneObject& slot, UiCharacterPartSlotView& view) {
  SceneObject* panel =
      AddImage(&slot, "MoneyLock", RectPlacement::Fill(), "panel", {0.3f, 0.24f, 0.42f, 0.96f}, ImageType::Sliced)
          ->sceneObject();
  AddLabel(panel, "Caption", RectPlacement::At({0.5f, 1}, {0, -24}, {220, 50}), "Open slot", 36);
  Image* image = AddImage(panel, "PriceButton", RectPlacement::At({0.5f, 0}, {0, 40}, {200, 92}), "button-pill",
                          {1.0f, 0.76f, 0.2f, 1}, ImageType::Sliced);
  SceneObject* buttonObject = image->sceneObject();
  auto* button = buttonObject->Attach<Button>();
  button->optional = true;
  // Aligned to the right so that a short price keeps clear of the coin: on the 200 wide pill the
  // price box runs from 62 to 182 and the coin from 12 to 70.
  Text* price = AddInkLabel(buttonObject, "Price", RectPlacement::At({1, 0.5f}, {-18, 0}, {120, 70}), "", 44, kInk);
  price->alignment = Alignment::MiddleRight;
  AddImage(buttonObject, "Coin", RectPlacement::At({0, 0.5f}, {12, 0}, {58, 58}), "coin", glm::vec4(1.0f))
      ->hittable = false;
  // The slot is the place to tap; the pill only shows the price.
  Client::Ui::AddTouchArea(buttonObject, {kCell.x - 12, Client::Ui::kMinTouchSize});
  auto* interactable = buttonObject->Attach<Client::Ui::Controller::ButtonInteractableController>();
  interactable->_renderUpdater._image.reset(image);
  view._lockWithMoneySlot._panelObject.reset(panel);
  view._lockWithMoneySlot._button.reset(button);
}

// Returns the one slot template, kept in Local storage because the tabs hold its address rather
// than a copy. The lambda describes a single slot: the rect and the view come first, since the
// three builders below write their links into that view.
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

// A camera in front of the hero, a little to its right and above it, that frames it in the
// drop zone while the popup is shown.
DressingView* BuildView(SceneObject* popup, const BattleSet& set) {
  // The aim and the camera are made outside the popup, so hiding the popup does not switch them
  // off. DressingView enables and disables the camera itself, which is why the camera starts
  // disabled. The view's _zone is still empty on return; until BuildDressingPopup sets it, Frame
  // returns without moving anything.
  SceneObject* aim = CreateObject("DressingAim");
  SceneObject* stand = CreateObject("DressingCamera");
  auto* camera = stand->Attach<VirtualCamera>();
  camera->priority = 30;
  camera->lookAt.reset(aim);
  camera->fieldOfView = 50;
  camera->setEnabled(false);
  auto* view = popup->Attach<DressingView>();
  view->_camera.reset(camera);
  view->_aim.reset(aim);
  view->_hero.reset(set.hero.root);
  view->_enemy.reset(set.enemy.root);
  // Only the direction matters, as Frame works out the distance. Looking along this vector, the
  // camera stands on the +z side of the hero and tilts down by about 13 degrees.
  view->_direction = {1.3f, -1.49f, -6.4f};
  return view;
}

Client::Ui::UiTapButton* AddTabButton(SceneObject* row, int index, int count, const std::string& caption) {
  // Centres the row on its parent whatever the count. With four buttons the factors are -1.5,
  // -0.5, 0.5 and 1.5, each times a button's width plus the gap; with a single button x is 0.
  float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * (L::kTabButton.x + L::kCardGap);
  Image* image = AddImage(row, "TabButton" + std::to_string(index), RectPlacement::At({0.5f, 0.5f}, {x, 0}, L::kTabButton),
                          "tab-unselected", glm::vec4(1.0f), ImageType::Sliced);
  auto* button = image->sceneObject()->Attach<Client::Ui::UiTapButton>();
  // The button keeps pointers to the kit's sprites and starts with the unselected one; the tab's
  // selection decides which is shown later.
  const ArtKit& art = ArtKit::Get();
  button->_activeSprite = &art.Get("tab-selected");
  button->_unactiveSprite = &art.Get("tab-unselected");
  button->_image.reset(image);
  AddLabel(image->sceneObject(), "Label", RectPlacement::Fill(), caption, 44)->shadow = true;
  return button;
}

}  // namespace

// Builds everything in one pass and returns plain pointers into the tree, which are good only as
// long as the popup's objects exist. The root is left switched on, so a caller that wants the
// popup hidden at first has to do that itself.
DressingPopup BuildDressingPopup(SceneObject* parent, const BattleSet& set, Vantel::SceneLinkRegistrator& registrator) {
  DressingPopup popup;
  GameAssets& assets = Assets();
  popup.root = CreateRect("ChoosePartPopup", parent, RectPlacement::Fill())->sceneObject();
  DressingView* view = BuildView(popup.root, set);
  popup.camera = view->_camera.get();

  SceneObject* bar = CreateRect("Tabs", popup.root, RectPlacement::Fill())->sceneObject();
  // The controller first: it hides the other tabs before they fill themselves.
  popup.tabs = bar->Attach<Client::Ui::UiTapCnotroller>();
  // The link leads to the bar, not to the popup's root, so whoever follows it finds the drop zone
  // and the tutorial label as direct children.
  registrator._namedLinks.push_back({kChoosePartPopupTabsLink, bar});

  // Over the hero: between the labels under the top bar and the cards, or in the column left
  // of the panel.
  Image* zone = AddImage(bar, kModelRectName,
                         {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, (L::kHeroBottom - L::kHeroTop) * 0.5f},
                          {760, -(L::kHeroBottom + L::kHeroTop)}},
                         "panel", {1.0f, 1.0f, 1.0f, 0.1f}, ImageType::Sliced);
  // Both placements stretch with the parent's height and leave a margin at each end. The size is
  // minus the sum of the margins and the centre is shifted by half their difference. In a parent
  // 1920 high with margins of 900 below and 300 above, the zone is 720 high and its centre lies
  // 300 above the middle, so it spans 900 to 1620.
  Client::Ui::PlaceInLandscape(zone->sceneObject(), {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f},
                                                     {L::kHeroColumnMiddle, (L::kWideHeroBottom - L::kWideHeroTop) * 0.5f},
                                                     {760, -(L::kWideHeroBottom + L::kWideHeroTop)}});
  popup.modelRect = zone->sceneObject();
  view->_zone.reset(zone->sceneObject()->Get<RectLayout>());
  Text* hint = AddLabel(popup.modelRect, "Hint", RectPlacement::At({0.5f, 0}, {0, 10}, {740, 50}), "Drop a card on your hero", 36);
  hint->shadow = true;

  // Where the fight button stands, until the player has dressed the hero.
  Text* craft = AddLabel(bar, kCraftYourHeroLabelName, RectPlacement::At({0.5f, 0}, {0, 44}, {1000, 150}),
                         "Craft your hero!", 84);
  Client::Ui::PlaceInLandscape(craft->sceneObject(), L::InHeroColumn({0.5f, 0}, {0, 44}, {800, 150}));
  craft->color = {1.0f, 0.85f, 0.25f, 1.0f};
  craft->outlineWidth = 5;
  craft->outlineColor = {0.08f, 0.08f, 0.16f, 1.0f};
  popup.craftLabel = craft->sceneObject();
  // Starts hidden; the caller gets the label in the result and switches it on when it is wanted.
  popup.craftLabel->SetOn(false);

  // The panel and everything on it, in portrait over the fight button, in landscape at the
  // bottom of its column.
  auto onPanel = [](SceneObject* object, glm::vec2 offset, glm::vec2 size) {
    // The same offset and size serve both screen shapes; the two layout helpers turn them into a
    // place on the portrait or the landscape panel. The object must already have a RectLayout.
    object->Get<RectLayout>()->Place(L::OnPanel(offset, size));
    Client::Ui::PlaceInLandscape(object, L::OnWidePanel(offset, size));
    return object;
  };
  // The empty placement is only a filler, because onPanel sets the real one straight away.
  onPanel(AddImage(bar, "Panel", {}, "panel", {0.13f, 0.15f, 0.24f, 0.95f}, ImageType::Sliced)->sceneObject(), {0, 0},
          {L::kPanelWidth, L::kPanelHeight});
  // The offset puts the row's top one padding below the panel's top. With a panel 800 high, a
  // padding of 20 and buttons 90 high, the row starts at 690 and ends at 780. The tabs start one
  // padding above the panel's bottom.
  SceneObject* buttons = onPanel(CreateRect("TabButtons", bar)->sceneObject(),
                                 {0, L::kPanelHeight - L::kPadding - L::kTabButton.y}, {L::kGridWidth, L::kTabButton.y});
  int count = static_cast<int>(assets.tabModels.size());
  for (int i = 0; i < count; ++i) {
    popup.tabs->_tapButtons.emplace_back(AddTabButton(buttons, i, count, assets.tabModels[i]->name()));
    SceneObject* tabObject =
        onPanel(CreateRect("Tab" + std::to_string(i), bar)->sceneObject(), {0, L::kPadding}, {L::kGridWidth, L::kGridHeight});
    tabObject->Attach<SharedObject>();
    auto* tab = tabObject->Attach<Client::Controllers::UiCharacterPartsTab>();
    // tabPartTypes and tabModels run in parallel: entry i of both describes tab i, so they must
    // have the same length and order.
    tab->_partTypes = assets.tabPartTypes[static_cast<size_t>(i)];
    // A plain pointer into the game assets, which must therefore outlive the tab.
    tab->_tabModel = assets.tabModels[static_cast<size_t>(i)].get();
    tab->_slotTemplate = &SlotTemplate();
    tab->_cardModels = [](std::string_view uiModel) { return CardModelTemplate(uiModel); };
    // A card is titled with the display name of its part's hero set, so all parts of one set carry
    // the same title whatever their type.
    tab->_cardTitle = [](const Client::CharacterPartConfig& part) {
      return Assets().HeroSet(part.superAttackType()).displayName;
    };
    // There is one hint label, on the drop zone, and every tab refers to it.
    tab->_dropHint.reset(hint);
    SceneObject* content = CreateRect("Content", tabObject, RectPlacement::Fill())->sceneObject();
    auto* grid = content->Attach<Client::Ui::SlotGrid>();
    grid->cellSize = kCell;
    grid->spacing = {L::kCardGap, L::kCardGap};
    tab->_content.reset(content);
    // Appended in the same turn of the loop as the tab's button, which keeps button i and tab i
    // together.
    popup.tabs->_tabs.emplace_back(tabObject);
    popup.partTabs.push_back(tab);
  }
  return popup;
}

}  // namespace content
