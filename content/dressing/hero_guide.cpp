/*
 * Builds the hero guide: a button on the lobby screen and a popup with one page per hero set. The
 * pages lie side by side on a strip behind a masked viewport, and one scroll view moves the strip.
 * The swipe pager, the arrow buttons and the dots all work on that same scroll view, so none of
 * them keeps a page number here. Opening and closing only switch the popup on and off; the pages
 * are built once.
 */
#include "content/dressing/hero_guide.h"

#include <array>
#include <string>

#include "content/dressing/lobby_layout.h"
#include "content/game_assets.h"
#include "content/hero_parts.h"
#include "framework/guide_text_asset.h"
#include "model/sprite_names.h"
#include "platform/engine_calls.h"
#include "platform/render/art_kit.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/model_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_layout.h"
#include "ui/guide/swipe_pager.h"
#include "ui/widgets.h"

namespace content {

namespace {

using namespace platform;
using namespace platform::ui;
using Client::Characters::SuperAttackType;
using Client::Ui::AddButton;
using Client::Ui::AddImage;
using Client::Ui::AddLabel;
using Client::Ui::PlaceInLandscape;

constexpr int kSetCount = Client::Characters::kSuperAttackTypeCount;
// The size of a page, of the viewport and of the step from one page to the next. They have to
// agree for exactly one page to fill the viewport.
constexpr glm::vec2 kPage{900.0f, 1080.0f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kBlue{0.25f, 0.55f, 0.95f, 1.0f};
// Brings a page down to 720 by 864, which fits the landscape panel's height of 1032.
constexpr float kLandscapePageScale = 0.8f;

// The page texts: a line on each set's super attack.
using GuideTexts = std::array<Vantel::GuideAsset::GuideTextAsset, kSetCount>;

// The array stays in Local storage between calls, while its lines are written anew from the assets
// on each call.
GuideTexts& Texts() {
  auto& texts = Local<GuideTexts>();
  for (int set = 0; set < kSetCount; ++set)
    texts[static_cast<size_t>(set)].data = Assets().HeroSet(static_cast<SuperAttackType>(set)).superAttackLine;
  return texts;
}

void AddPartTile(SceneObject* page, int index, const Client::CharacterPartConfig& part) {
  constexpr glm::vec2 kTile{270.0f, 220.0f};
  // Lays the tiles out in rows of three. Index 4 gives column 1 and row 1, so x is 0 and y is -390
  // - 238 = -628. A full row is 846 wide on the 900 wide page. Two rows end 848 below the page's
  // top, just above the "Super attack" title at 855, so a set has room for six tiles.
  glm::vec2 at{(static_cast<float>(index % 3) - 1.0f) * (kTile.x + 18.0f),
               -390.0f - static_cast<float>(index / 3) * (kTile.y + 18.0f)};
  Image* tile = AddImage(page, "Part" + std::to_string(index), RectPlacement::At({0.5f, 1}, at, kTile), "panel",
                         {0.93f, 0.95f, 1.0f, 1.0f}, ImageType::Sliced);
  tile->hittable = false;
  SceneObject* model = CreateRect("Model", tile->sceneObject(), RectPlacement::Fill(8))->sceneObject();
  model->Attach<ModelImage>()->view.yawDegrees = 25;
  // A part without a card model leaves its tile empty.
  if (const Template* card = CardModelTemplate(part.uiModel())) Spawn(*card, model);
}

void BuildPage(SceneObject* strip, int set, const Vantel::GuideAsset::GuideTextAsset& text) {
  auto type = static_cast<SuperAttackType>(set);
  // Page n starts n page widths from the strip's left end: page 2 at 1800.
  SceneObject* page = CreateRect("Page" + std::to_string(set), strip,
                                 RectPlacement::At({0, 1}, {kPage.x * static_cast<float>(set), 0}, kPage))
                          ->sceneObject();
  // Counts only the parts of this set, so the tiles stay without gaps however the part list is
  // ordered. The first match also supplies the emblem; a set without parts would show neither
  // emblem nor tiles.
  int index = 0;
  for (const auto& part : Assets().parts) {
    if (part->superAttackType() != type) continue;
    if (index == 0)
      AddImage(page, "Emblem", RectPlacement::At({0.5f, 1}, {0, -10}, {210, 210}),
               Client::Sprites::EmblemName(part->heroSprite()).c_str(), glm::vec4(1.0f))
          ->hittable = false;
    AddPartTile(page, index++, *part);
  }
  Text* name = AddLabel(page, "Name", RectPlacement::At({0.5f, 1}, {0, -230}, {860, 110}),
                        Assets().HeroSet(type).displayName, 86);
  name->color = kGold;
  name->shadow = true;
  AddLabel(page, "SuperAttackTitle", RectPlacement::At({0.5f, 0}, {0, 165}, {860, 60}), "Super attack", 44)->color = kGold;
  Text* line = AddLabel(page, "SuperAttack", RectPlacement::At({0.5f, 0}, {0, 15}, {840, 140}), text.data, 44);
  // The line comes from the data and may be longer than the label is wide.
  line->wrap = true;
}

// The dots: one authored dot; the indicator adds one per page.
void BuildDots(SceneObject* popup, Vantel::UiElements::ScrollView2* view) {
  SceneObject* row = CreateRect(kGuideDotsName, popup, RectPlacement::At({0.5f, 0.5f}, {0, -580}, {640, 40}))->sceneObject();
  PlaceInLandscape(row, RectPlacement::At({0.5f, 0.5f}, {0, -470}, {640, 40}));
  row->Attach<RowLayout>()->spacing = 24;
  struct Holder {
    Template dot{"Dot", [](SceneObject& root) {
                   root.Attach<RectLayout>()->size = {34, 34};
                   auto* image = root.Attach<Image>();
                   image->hittable = false;
                 }};
  };
  // The authored dot and those the indicator adds come from this one template. The indicator keeps
  // its address, so it lives in Local storage and not on the stack.
  const Template& dot = Local<Holder>().dot;
  Spawn(dot, row);
  auto* indicator = row->Attach<Vantel::UiElements::ScrollView2Indicator>();
  const ArtKit& art = ArtKit::Get();
  indicator->_scrollView2.reset(view);
  indicator->_selectedSprite = &art.Get("circle");
  indicator->_unselectedSprite = &art.Get("ring");
  indicator->_dotTemplate = &dot;
}

}  // namespace

// Adds the button and the popup as siblings under the lobby screen, so the button stays in place
// while the popup is off. Most pieces get a portrait placement first and a second one for
// landscape.
HeroGuide BuildHeroGuide(SceneObject* lobbyScreen) {
  namespace L = LobbyLayout;
  HeroGuide guide;
  Button* open = AddButton(lobbyScreen, kGuideButtonName, RectPlacement::At({1, 1}, {-L::kMargin, -L::kMargin}, L::kTopButton),
                           "HEROES", kBlue, 44);
  open->optional = true;
  guide.button = open->sceneObject();

  // Over everything in the lobby; the shade takes the touches meant for what lies behind.
  SceneObject* popup = CreateRect(kGuidePopupName, lobbyScreen, RectPlacement::Fill())->sceneObject();
  Image* shade = AddImage(popup, "Shade", RectPlacement::Fill(), "white", {0.03f, 0.04f, 0.08f, 0.78f});
  shade->sceneObject()->Get<RectLayout>()->anchorsToScreen = true;
  guide.popup = popup;
  // In landscape the pages stand smaller in the middle, with the arrows beside them and the
  // title and the close button above them at the sides.
  Image* panel = AddImage(popup, "Panel", RectPlacement::At({0.5f, 0.5f}, {0, 20}, {980, 1560}), "panel",
                          {0.13f, 0.15f, 0.24f, 0.97f}, ImageType::Sliced);
  PlaceInLandscape(panel->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {0, 0}, {1560, 1032}));
  Text* title = AddLabel(popup, "Title", RectPlacement::At({0.5f, 0.5f}, {0, 700}, {900, 100}), "HERO SETS", 80);
  title->shadow = true;
  PlaceInLandscape(title->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {-520, 420}, {480, 100}));

  // Fully transparent, so it is not seen, but as a hittable image it gives the swipes an area to
  // land on.
  Image* viewport = AddImage(popup, "Pages", RectPlacement::At({0.5f, 0.5f}, {0, 60}, kPage), "white", glm::vec4(0.0f));
  SceneObject* viewObject = viewport->sceneObject();
  PlaceInLandscape(viewObject, RectPlacement::At({0.5f, 0.5f}, {0, 10}, kPage), kLandscapePageScale);
  viewObject->Attach<RectMask>();
  // Anchored and pivoted at the top left, so an offset of zero shows the first page. Its width
  // grows with the number of sets.
  SceneObject* strip = CreateRect("Strip", viewObject,
                                  {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {kPage.x * static_cast<float>(kSetCount), kPage.y}})
                           ->sceneObject();
  GuideTexts& texts = Texts();
  for (int set = 0; set < kSetCount; ++set) BuildPage(strip, set, texts[static_cast<size_t>(set)]);
  auto* view = viewObject->Attach<Vantel::UiElements::ScrollView2>();
  view->_content.reset(strip->Get<RectLayout>());
  viewObject->Attach<Client::Ui::SwipePager>()->_scrollView.reset(view);
  guide.pages = view;
  BuildDots(popup, view);

  // The click handlers hold a Ref and test it, so a click that comes after the scroll view is gone
  // does nothing.
  Ref<Vantel::UiElements::ScrollView2> pages(view);
  constexpr glm::vec2 kArrow{200, Client::Ui::kMinTouchSize};
  Button* previous = AddButton(popup, kGuidePreviousName, RectPlacement::At({0.5f, 0.5f}, {-340, -680}, kArrow), "<", kBlue, 80);
  previous->optional = true;
  previous->onClick.Subscribe([pages] {
    // Left means the page to the left, the previous one, and not the direction a finger would
    // move.
    if (pages) pages->SwipeLeft();
  });
  // In landscape the arrows stand at the sides: each starts 460 from the middle, while the scaled
  // page ends at 360.
  PlaceInLandscape(previous->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {-560, 0}, kArrow));
  Button* next = AddButton(popup, kGuideNextName, RectPlacement::At({0.5f, 0.5f}, {340, -680}, kArrow), ">", kBlue, 80);
  next->optional = true;
  next->onClick.Subscribe([pages] {
    if (pages) pages->SwipeRight();
  });
  PlaceInLandscape(next->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {560, 0}, kArrow));
  Ref<SceneObject> shown(popup);
  constexpr glm::vec2 kClose{360, Client::Ui::kMinTouchSize};
  // In portrait the button sits between the arrows: it reaches 180 to either side of the middle
  // and the arrows begin at 240. In landscape it moves to the upper right, across from the title.
  Button* close = AddButton(popup, kGuideCloseName, RectPlacement::At({0.5f, 0.5f}, {0, -680}, kClose), "CLOSE",
                            {0.96f, 0.55f, 0.15f, 1.0f}, 60);
  close->onClick.Subscribe([shown] {
    if (shown) shown->SetOn(false);
  });
  PlaceInLandscape(close->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {560, 420}, {300, Client::Ui::kMinTouchSize}));
  open->onClick.Subscribe([shown] {
    if (shown) shown->SetOn(true);
  });
  // Switched off last, once everything below it is in place; the open button shows it again.
  popup->SetOn(false);
  return guide;
}

}  // namespace content
