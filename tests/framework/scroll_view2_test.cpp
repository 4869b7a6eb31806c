#include <gtest/gtest.h>

#include "framework/scroll_view2.h"
#include "platform/render/art_kit.h"
#include "platform/ui/image.h"
#include "platform/ui_test_scene.h"

using Vantel::UiElements::ScrollView2;
using Vantel::UiElements::ScrollView2Indicator;

namespace {

constexpr float kPageWidth = 400.0f;

class ScrollView2Test : public ::testing::Test {
 protected:
  // A viewport of one page width holding a strip `pages` widths wide.
  void Build(float pages) {
    platform::BuildScope scope;
    platform::SceneObject* viewport = ui.AddRect("Viewport", nullptr, test::Place::At({0.5f, 0.5f}, {0, 0}, {kPageWidth, 300}));
    content = ui.AddRect("Content", viewport, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {kPageWidth * pages, 300}})
                  ->Get<platform::ui::RectLayout>();
    view = viewport->Attach<ScrollView2>();
    view->_content.reset(content);
  }
  // Runs frames until the page animation has ended (at most 2 s).
  void Settle() {
    for (int i = 0; i < 120 && view->isMoving(); ++i) ui.engine.Step();
  }

  test::UiTestScene ui;
  platform::ui::RectLayout* content = nullptr;
  ScrollView2* view = nullptr;
};

TEST_F(ScrollView2Test, PagesAreReachableOnlyWithinTheStrip) {
  struct Case {
    float pages;
    int ranges;
    int lowestGoal;
  };
  // A strip of exactly three widths has three pages: the view stops at the third rather than
  // sliding on to an empty fourth.
  for (Case c : {Case{2.5f, 3, -2}, Case{3.0f, 3, -2}, Case{1.0f, 1, 0}, Case{0.4f, 1, 0}}) {
    SCOPED_TRACE(c.pages);
    Build(c.pages);
    ui.engine.Step();
    EXPECT_EQ(view->GetRangesCount(), c.ranges);
    for (int i = 0; i < 5; ++i) view->SwipeRight();
    EXPECT_EQ(view->goalPosition(), c.lowestGoal);
    Settle();
    EXPECT_EQ(view->position(), -c.lowestGoal);
    EXPECT_FLOAT_EQ(content->anchorOffset.x, kPageWidth * static_cast<float>(c.lowestGoal));
    view->SwipeRight();  // at the last page: nothing moves
    EXPECT_FALSE(view->isMoving());
    for (int i = 0; i < 5; ++i) view->SwipeLeft();
    Settle();
    EXPECT_EQ(view->position(), 0);
    EXPECT_FLOAT_EQ(content->anchorOffset.x, 0.0f);
    view->SwipeLeft();  // at the first page: nothing moves
    EXPECT_FALSE(view->isMoving());
  }
}

TEST_F(ScrollView2Test, ASecondSwipeMidwayRunsOnFromWhereTheStripStands) {
  Build(3.0f);
  ui.engine.Step();
  view->SwipeRight();
  ui.engine.RunFrames(10);  // part of the way: 0.6 s of animation
  float midway = content->anchorOffset.x;
  EXPECT_LT(midway, 0.0f);
  EXPECT_GT(midway, -kPageWidth);
  view->SwipeRight();
  EXPECT_EQ(view->position(), 0);  // the page changes only on arrival
  ui.engine.Step();
  EXPECT_LE(content->anchorOffset.x, midway);  // no jump back to the start
  Settle();
  EXPECT_EQ(view->position(), 2);
  EXPECT_FLOAT_EQ(content->anchorOffset.x, -2 * kPageWidth);
}

TEST_F(ScrollView2Test, TheAnimationEasesInAndOutOverItsDuration) {
  Build(2.0f);
  ui.engine.Step();
  view->_tweenDuration = 1.0f;
  view->SwipeRight();  // the first step runs at once: t = 1/60
  ui.engine.RunFrames(29);  // t = 0.5: half way
  EXPECT_NEAR(content->anchorOffset.x, -0.5f * kPageWidth, 0.5f);
  ui.engine.RunFrames(15);  // t = 0.75: InOutQuad gives 0.875
  EXPECT_NEAR(content->anchorOffset.x, -0.875f * kPageWidth, 0.5f);
  Settle();
  EXPECT_EQ(view->position(), 1);
}

TEST_F(ScrollView2Test, IndicatorMakesADotPerPageAndMarksTheArrivedPage) {
  Build(4.0f);
  const platform::ArtKit& art = platform::ArtKit::Get();
  platform::Template dot{"Dot", [](platform::SceneObject& root) {
                           root.Attach<platform::ui::RectLayout>();
                           root.Attach<platform::ui::Image>();
                         }};
  platform::SceneObject* row = ui.AddRect("Dots", nullptr, {});
  ui.AddRect("Dot", row, {})->Attach<platform::ui::Image>();
  auto* indicator = row->Attach<ScrollView2Indicator>();
  indicator->_scrollView2.reset(view);
  indicator->_selectedSprite = &art.Get("button");
  indicator->_unselectedSprite = &art.Get("panel");
  indicator->_dotTemplate = &dot;
  ui.engine.Step();

  auto spriteOf = [&](int i) { return row->child(i)->Get<platform::ui::Image>()->sprite; };
  ASSERT_EQ(row->childCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(row->child(i)->isOn());
  EXPECT_EQ(spriteOf(0), indicator->_selectedSprite);
  EXPECT_EQ(spriteOf(3), indicator->_unselectedSprite);

  view->SwipeRight();
  ui.engine.Step();
  EXPECT_EQ(spriteOf(0), indicator->_selectedSprite) << "the dot moves when the page has arrived";
  Settle();
  ui.engine.Step();
  EXPECT_EQ(spriteOf(0), indicator->_unselectedSprite);
  EXPECT_EQ(spriteOf(1), indicator->_selectedSprite);

  content->size.x = 2 * kPageWidth;  // fewer pages: the extra dots are hidden
  ui.engine.Step();
  EXPECT_TRUE(row->child(1)->isOn());
  EXPECT_FALSE(row->child(2)->isOn());
  EXPECT_FALSE(row->child(3)->isOn());
}

}  // namespace
