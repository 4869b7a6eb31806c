#include "ui/reveal/reveal_screens.h"

#include <string>

#include "model/sound_names.h"
#include "platform/engine_calls.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/model_image.h"
#include "platform/ui/rect_layout.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;

namespace {

constexpr glm::vec4 kPlainFrame{0.22f, 0.25f, 0.38f, 1.0f};
constexpr glm::vec4 kHighlightedFrame{0.98f, 0.76f, 0.18f, 1.0f};
constexpr glm::vec4 kCard{0.90f, 0.92f, 1.0f, 1.0f};
constexpr glm::vec4 kBarBack{0.08f, 0.08f, 0.12f, 1.0f};
constexpr glm::vec4 kBarFill{0.35f, 0.85f, 0.40f, 1.0f};
constexpr int kSlotCount = 5;
// The fight behind shows through: the hero in fighting stance while the machine spins.
constexpr float kRevealShade = 0.55f;
constexpr float kSlotSize = 180.0f;
constexpr float kSlotGap = 24.0f;

void AddSlot(platform::SceneObject* row, int index) {
  platform::SceneObject* slot =
      CreateRect("Slot" + std::to_string(index), row, RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize}))
          ->sceneObject();
  // Children in the order the machine expects: plain frame, highlighted frame, icon.
  AddImage(slot, "Frame", RectPlacement::Fill(), "panel", kPlainFrame, ImageType::Sliced)->hittable = false;
  Image* lit = AddImage(slot, "Highlight", RectPlacement::Fill(-14), "panel", kHighlightedFrame, ImageType::Sliced);
  lit->hittable = false;
  lit->sceneObject()->SetOn(false);
  Image* icon = AddImage(slot, "Icon", RectPlacement::Fill(22), "white", glm::vec4(1.0f));
  icon->preserveAspect = true;
  icon->hittable = false;
}

// The screen's shade a little lighter than a backdrop's.
void Dim(platform::SceneObject* screen, float alpha) {
  if (auto* shade = screen->FindComponentDownward<Image>()) shade->color.a = alpha;
}

}  // namespace

Curve SlotSpeedCurve() {
  return Curve{{0.0f, 0.05f, 0.0f, 0.0f}, {0.6f, 0.08f, 0.15f, 0.15f}, {1.0f, 0.45f, 1.6f, 1.6f}};
}

Controllers::UiChooseElementScreen* BuildChooseElementScreen(platform::SceneObject* parent) {
  platform::BuildScope build;  // the slots and the curve are set before the screen's creation step
  platform::SceneObject* root = AddBackdrop(parent, "ChooseElementScreen");
  auto* screen = root->Attach<Controllers::UiChooseElementScreen>();
  AddTitle(root, "SUPER ATTACK", 300);
  platform::SceneObject* row =
      CreateRect("Slots", root, RectPlacement::At({0.5f, 0.5f}, {0, 0}, {1040, kSlotSize}))->sceneObject();
  // The row centres the slots in use: three icons stand in the middle, not on the left.
  row->Attach<RowLayout>()->spacing = kSlotGap;
  for (int i = 0; i < kSlotCount; ++i) AddSlot(row, i);
  screen->_slotParent.reset(row);
  screen->_speedCurve = SlotSpeedCurve();
  screen->_tickSound = Sounds::kTick;
  Text* caption = AddLabel(root, "Caption", RectPlacement::At({0.5f, 0.5f}, {0, -250}, {1000, 260}), "", 56);
  caption->wrap = true;
  caption->shadow = true;
  caption->outlineWidth = 3.0f;
  screen->_caption.reset(caption);
  Dim(root, kRevealShade);
  root->SetOn(false);
  return screen;
}

Controllers::UiItemScreen* BuildItemScreen(platform::SceneObject* parent) {
  platform::BuildScope build;  // the labels and images are set before the screen's creation step
  platform::SceneObject* root = AddBackdrop(parent, "ItemScreen");
  auto* screen = root->Attach<Controllers::UiItemScreen>();
  // In landscape the card stands left of the middle and the bar beside it.
  screen->_itemNameLabel.reset(AddTitle(root, "", 560));
  PlaceInLandscape(screen->_itemNameLabel->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {-320, 430}, {1000, 140}));

  Text* name = AddLabel(root, "PartName", RectPlacement::At({0.5f, 0.5f}, {0, 445}, {1000, 90}), "", 64);
  name->shadow = true;
  name->outlineWidth = 3.0f;
  PlaceInLandscape(name->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {400, 250}, {760, 90}));
  screen->_partLabel.reset(name);
  Image* card = AddImage(root, "Card", RectPlacement::At({0.5f, 0.5f}, {0, 100}, {560, 560}), "panel", kCard,
                         ImageType::Sliced);
  card->hittable = false;
  PlaceInLandscape(card->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {-320, -30}, {560, 640}));
  platform::SceneObject* model =
      CreateRect("Model", card->sceneObject(), RectPlacement::Fill(30))->sceneObject();
  model->Attach<ModelImage>()->view.yawDegrees = 25.0f;
  screen->_modelParent.reset(model);

  // The health and damage the part adds, as the cards show them.
  platform::SceneObject* figures =
      CreateRect("Figures", root, RectPlacement::At({0.5f, 0.5f}, {0, -235}, {560, 80}))->sceneObject();
  PlaceInLandscape(figures, RectPlacement::At({0.5f, 0.5f}, {400, 140}, {560, 80}));
  auto figure = [&](const char* label, float x, const char* icon) {
    AddImage(figures, std::string(label) + "Icon", RectPlacement::At({0.5f, 0.5f}, {x - 70, 0}, {72, 72}), icon,
             glm::vec4(1.0f))
        ->hittable = false;
    Text* value = AddLabel(figures, label, RectPlacement::At({0.5f, 0.5f}, {x + 40, 0}, {150, 80}), "", 56,
                           Alignment::MiddleLeft);
    value->shadow = true;
    return value;
  };
  screen->_healthLabel.reset(figure("Health", -130, "badge-health"));
  screen->_damageLabel.reset(figure("Damage", 150, "badge-damage"));

  Image* bar = AddImage(root, "Bar", RectPlacement::At({0.5f, 0.5f}, {0, -380}, {760, 70}), "bar", kBarBack,
                        ImageType::Sliced);
  bar->hittable = false;
  PlaceInLandscape(bar->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {400, 20}, {700, 70}));
  // Plain, since a fill cuts the sprite: a rounded one would be squeezed at the fill's end.
  Image* fill = AddImage(bar->sceneObject(), "Fill", RectPlacement::Fill(10), "white", kBarFill, ImageType::Filled);
  fill->hittable = false;
  fill->setFillAmount(0.0f);
  screen->_progressImages.emplace_back(fill);
  Text* percent = AddLabel(root, "Percent", RectPlacement::At({0.5f, 0.5f}, {0, -480}, {500, 100}), "0 %", 72);
  percent->shadow = true;
  PlaceInLandscape(percent->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {400, -90}, {500, 100}));
  screen->_progressLabel.reset(percent);

  root->SetOn(false);
  return screen;
}

}  // namespace Client::Ui
