// The leaderboard climb after a win, driven headless frame by frame with the scripted pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"
#include "ui/rating/rating_screen.h"
#include "../platform/ui_test_scene.h"

namespace {

using namespace platform;
using Client::Rating;
using Client::RatingCell;

struct RatingScreen : test::UiTestScene {
  RatingScreen() {
    rating = Client::Ui::BuildRatingScreen(canvasObject);
    rating->onComplete.Add([this] { ++completions; });
  }
  // Shows the screen and climbs, until the continue button is up (at most `limit` frames).
  void Climb(int places, int limit = 60 * 60) {
    rating->sceneObject()->SetOn(true);
    rating->StartMove(places);
    for (int i = 0; i < limit && !rating->button->activeInTree(); ++i) engine.Step();
  }
  void PressContinue() {
    input().TapAt(nextFrame(), WindowPointOf(rating->button.get()));
    engine.RunFrames(3);
  }
  std::string PlayerNumber() const { return rating->playerCell->number->text; }

  Rating* rating = nullptr;
  int completions = 0;
};

TEST(RatingTest, TheClimbStoresTheNewRankAndWaitsForContinue) {
  struct Case {
    const char* name;
    int stored;  // -1: no stored rank
    int places;
    int rank;
  };
  const std::vector<Case> cases = {
      {"first win ever", -1, 120, 9657},
      {"a stored 0 reads as a first win", 0, 120, 9657},
      {"a stored rank", 5000, 149, 4851},
      {"no climb", 300, 0, 300},
      {"the climb stops at the first place", 50, 120, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingScreen screen;
    if (c.stored >= 0) Settings::WriteInt("PlayerTop", c.stored);
    screen.Climb(c.places);
    ASSERT_TRUE(screen.rating->button->activeInTree());
    EXPECT_EQ(screen.PlayerNumber(), "#" + std::to_string(c.rank));
    EXPECT_EQ(Settings::ReadInt("PlayerTop"), c.rank);
    EXPECT_EQ(screen.completions, 0) << "nothing happens until the player goes on";
    screen.engine.RunFrames(30);
    EXPECT_EQ(screen.completions, 0);

    screen.PressContinue();
    EXPECT_EQ(screen.completions, 1);
    EXPECT_FALSE(screen.rating->sceneObject()->isOn());
    // Rival rows never show a rank above the first place.
    for (const auto& cell : screen.rating->cells) {
      if (cell->sceneObject()->isOn()) {
        EXPECT_GT(std::stoi(cell->number->text.substr(1)), 0);
      }
    }
  }
}

TEST(RatingTest, EachPlaceTheRivalAboveJumpsOverThePlayerAndANewRivalComesInOnTop) {
  RatingScreen screen;
  Settings::WriteInt("PlayerTop", 1000);
  screen.rating->sceneObject()->SetOn(true);
  screen.rating->StartMove(40);
  // Rows start four ranks either side of the player: 1004 at the bottom, 996 at the top.
  std::vector<std::string> ranks;
  for (const auto& cell : screen.rating->cells) ranks.push_back(cell->number->text);
  EXPECT_EQ(ranks, (std::vector<std::string>{"#1004", "#1003", "#1002", "#1001", "#999", "#998", "#997", "#996"}));

  // The jumping row takes the player's old rank in the frame its jump starts; the player's
  // rank follows half a shift later.
  RatingCell* jumper = screen.rating->cells[4].get();
  int jumpFrame = -1, playerFrame = -1;
  float fastest = screen.rating->moveSpeed;
  for (int frame = 0; frame < 60 * 30 && !screen.rating->button->activeInTree(); ++frame) {
    screen.engine.Step();
    fastest = std::min(fastest, screen.rating->moveSpeed);
    if (jumpFrame < 0 && jumper->number->text == "#1000") jumpFrame = frame;
    if (playerFrame < 0 && screen.PlayerNumber() == "#999") playerFrame = frame;
  }
  ASSERT_GE(jumpFrame, 0);
  EXPECT_GT(playerFrame, jumpFrame);
  EXPECT_EQ(screen.PlayerNumber(), "#960");
  // Recycled rows came in on top with the new rank - 4, so the ranks still run in order.
  ranks.clear();
  for (const auto& cell : screen.rating->cells) ranks.push_back(cell->number->text);
  EXPECT_EQ(ranks, (std::vector<std::string>{"#964", "#963", "#962", "#961", "#959", "#958", "#957", "#956"}));
  // Quick in the middle, slow again at the end.
  EXPECT_LT(fastest, 0.0051f);
  EXPECT_NEAR(screen.rating->moveSpeed, 0.05f, 1e-6f);

  // The column is whole again: four rows below the player, four above, 75 apart.
  std::vector<float> ys;
  for (const auto& placement : screen.rating->cellPlacements) ys.push_back(placement->anchorOffset.y);
  EXPECT_EQ(ys, (std::vector<float>{-300, -225, -150, -75, 75, 150, 225, 300}));
}

TEST(RatingTest, AScreenWithoutFlagsOrNicknamesStillCreditsTheClimbAndGoesOn) {
  struct Case {
    const char* name;
    bool flags;
    const char* nicknames;
  };
  for (const Case& c : std::vector<Case>{{"no flags", false, "Nicknames"}, {"no nickname text", true, "NoSuchText"}}) {
    SCOPED_TRACE(c.name);
    RatingScreen screen;
    if (!c.flags) screen.rating->flags.clear();
    screen.rating->nicknamesResource = c.nicknames;
    LogCapture log;
    screen.Climb(120);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(screen.rating->button->activeInTree());
    EXPECT_EQ(Settings::ReadInt("PlayerTop"), 9657);
    screen.PressContinue();
    EXPECT_EQ(screen.completions, 1);
  }
}

}  // namespace
