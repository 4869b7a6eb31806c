// The lesson's first lobby on a slow phone: long frames hold several touches each. The first
// card flicked onto the hero is still a drop, and FIGHT takes the tap that follows, from the
// first frame it is drawn on.
#include <gtest/gtest.h>

#include "content/level_scene.h"
#include "ui/dressing_fixture.h"

using test::DressingFixture;

namespace {

constexpr int kLegsTab = 3;
constexpr int kMoves = 12;

struct SlowTouchCase {
  const char* what;
  int dragFrames;      // frames the card's moves span; 0: press, moves and release in one frame
  bool dropWithMove;   // the release in the frame of the last move
  int tapAfter;        // frames after the one that shows FIGHT
  bool oneFrameTap;    // FIGHT's press and release in one frame
  float frameSeconds;  // the game time of a frame
};

class LessonOnASlowPhone : public ::testing::TestWithParam<SlowTouchCase> {};

TEST_P(LessonOnASlowPhone, TheCardDropsAndFightTakesTheNextTap) {
  const SlowTouchCase& c = GetParam();
  DressingFixture game({.inLevel = true});
  game.engine.clock().fixedDeltaTime = c.frameSeconds;
  game.engine.RunFrames(2);
  platform::SceneObject* lobby = game.engine.activeScene()->Find(content::LevelNames::kCanvas)->Find("LobbyScreen");
  platform::SceneObject* fight = lobby->Find(content::LevelNames::kFightButton);
  game.SelectTab(kLegsTab);
  ASSERT_FALSE(fight->isOn());

  platform::ScriptedInput& input = *game.engine.scriptedInput();
  glm::vec2 card = game.WindowPointOf(game.tab(kLegsTab)->GetSlot(0));
  glm::vec2 hero = game.WindowPointOf(game.zone);
  int64_t frame = game.nextFrame();
  input.PressAt(frame, card);
  for (int i = 1; i <= kMoves; ++i)
    input.MoveAt(frame + c.dragFrames * i / kMoves, card + (hero - card) * (static_cast<float>(i) / kMoves));
  input.ReleaseAt(frame + c.dragFrames + (c.dropWithMove ? 0 : 1), hero);
  ASSERT_TRUE(test::StepUntil(game.engine, [&] { return fight->isOn(); }, 30)) << c.what << ": the drop was lost";

  game.engine.RunFrames(c.tapAfter);
  glm::vec2 at = game.WindowPointOf(fight);
  input.PressAt(game.nextFrame(), at);
  input.ReleaseAt(game.nextFrame() + (c.oneFrameTap ? 0 : 1), at);
  game.engine.RunFrames(3);
  EXPECT_FALSE(lobby->isOn()) << c.what << ": FIGHT left the lobby for the reveal";
}

constexpr float kSteady = 1.0f / 60.0f;
constexpr float kSlow = 0.1f;
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonOnASlowPhone,
    ::testing::Values(SlowTouchCase{"a steady drag, a tap over two frames", 12, false, 0, false, kSteady},
                      SlowTouchCase{"a steady drag, a tap in one frame", 12, false, 0, true, kSteady},
                      SlowTouchCase{"dropped with the last move, a tap in one frame", 12, true, 0, true, kSlow},
                      SlowTouchCase{"the whole drag in one frame", 0, true, 0, true, kSlow},
                      SlowTouchCase{"the drag in two frames, a tap a frame later", 1, true, 1, true, kSlow},
                      SlowTouchCase{"the drag in three frames, a tap over two", 2, false, 0, false, kSlow},
                      SlowTouchCase{"a tap seconds later", 12, false, 40, true, kSlow}));

}  // namespace
