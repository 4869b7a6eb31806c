/*
 * Builds the leaderboard's objects and wires them into a Rating component, which animates them
 * later. One helper makes the rival rows and the player's row alike, and the builder then restyles
 * the player's. Rating works through the references, flags and sound name set here, and it expects
 * cells filled from the bottom row up.
 */
#include "ui/rating/rating_screen.h"

#include <string>

#include "model/sound_names.h"
#include "model/sprite_names.h"
#include "platform/engine_calls.h"
#include "platform/render/art_kit.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_layout.h"
#include "ui/widgets.h"

namespace Client::Ui {

using namespace platform::ui;

namespace {

constexpr glm::vec4 kRivalRow{0.16f, 0.19f, 0.30f, 1.0f};
constexpr glm::vec4 kPlayerRow{0.98f, 0.74f, 0.18f, 1.0f};
constexpr glm::vec4 kPlayerText{0.12f, 0.08f, 0.02f, 1.0f};
constexpr float kRowWidth = 860.0f;
constexpr float kRowHeight = 68.0f;  // a little under the 75 between rows, so rows stand apart

// With offsets counted from the left edge, the number ends at 276, the flag runs from 290 to 368
// and the name from 400 to 840, inside the row's 860.
RatingCell* BuildRow(platform::SceneObject* column, const std::string& name, float y, glm::vec4 color) {
  Image* back = AddImage(column, name, RectPlacement::At({0.5f, 0.5f}, {0, y}, {kRowWidth, kRowHeight}), "button-pill",
                         color, ImageType::Sliced);
  back->hittable = false;
  platform::SceneObject* row = back->sceneObject();
  auto* cell = row->Attach<RatingCell>();
  cell->number.reset(AddLabel(row, "Number", RectPlacement::At({0, 0.5f}, {36, 0}, {240, kRowHeight}), "#", 44,
                              Alignment::MiddleLeft));
  Image* flag = AddImage(row, "Flag", RectPlacement::At({0, 0.5f}, {290, 0}, {78, 52}), "flag-0", glm::vec4(1.0f));
  flag->hittable = false;
  cell->flag.reset(flag);
  cell->cellName.reset(AddLabel(row, "Name", RectPlacement::At({0, 0.5f}, {400, 0}, {440, kRowHeight}), "", 44,
                                Alignment::MiddleLeft));
  return cell;
}

}  // namespace

Rating* BuildRatingScreen(platform::SceneObject* parent) {
  platform::BuildScope build;  // the rows and flags are set before the screen's creation step
  platform::SceneObject* root = AddBackdrop(parent, "RatingScreen");
  auto* rating = root->Attach<Rating>();

  // In landscape the column stands left of the middle, under the title, and the button beside it.
  PlaceInLandscape(AddTitle(root, "LEADERBOARD", 520)->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {-240, 430}, {1000, 140}));

  // The column clips the row sliding out at the bottom and the recycled row coming in on top.
  float columnHeight = 8 * Rating::kRowStep + Rating::kRowStep;
  // The height is 675, so the clip ends 337.5 from the middle: a row at 300 ends at 334 and shows
  // whole, while one slid down to -375 has its upper edge at -341 and is out of sight.
  platform::SceneObject* column =
      CreateRect("Rows", root, RectPlacement::At({0.5f, 0.5f}, {0, 40}, {kRowWidth + 40, columnHeight}))->sceneObject();
  column->Attach<RectMask>();
  PlaceInLandscape(column, RectPlacement::At({0.5f, 0.5f}, {-240, -40}, {kRowWidth + 40, columnHeight}));
  // Rows 0-3 below the player's row, 4-7 above it.
  for (int i = 0; i < 8; ++i) {
    float y = (i < 4 ? static_cast<float>(i - 4) : static_cast<float>(i - 3)) * Rating::kRowStep;
    rating->cells.emplace_back(BuildRow(column, "Row" + std::to_string(i), y, kRivalRow));
  }
  RatingCell* player = BuildRow(column, "PlayerRow", 0.0f, kPlayerRow);
  player->number->color = kPlayerText;
  player->cellName->color = kPlayerText;
  // Rating gives this row new numbers only, so the name and the star set here last through the
  // climb.
  player->cellName->text = "YOU";
  player->flag->SetSprite("star");
  player->flag->color = kPlayerText;
  rating->playerCell.reset(player);
  rating->stepSound = Sounds::kTick;

  const platform::ArtKit& art = platform::ArtKit::Get();
  // Rating keeps plain pointers, so the sprites must outlive the screen; with no flags the climb
  // is not animated.
  for (int i = 0; i < Client::Sprites::kFlagCount; ++i) rating->flags.push_back(art.Find(Client::Sprites::FlagName(i)));

  platform::ui::Button* next = AddButton(root, "ContinueButton", RectPlacement::At({0.5f, 0.5f}, {0, -520}, {560, 170}),
                                         "CONTINUE", {0.25f, 0.75f, 0.3f, 1});
  // The landscape column ends at 210 (-240 + 450) and this button starts at 380 (620 - 240), so
  // they stand apart.
  PlaceInLandscape(next->sceneObject(), RectPlacement::At({0.5f, 0.5f}, {620, -40}, {480, 170}));
  next->onClick.Subscribe(rating, &Rating::RatingFinished);
  next->sceneObject()->SetOn(false);
  rating->button.reset(next->sceneObject());

  // Rating sits on the root, so its StartMove turns the whole screen back on.
  root->SetOn(false);
  return rating;
}

}  // namespace Client::Ui
