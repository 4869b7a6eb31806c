/*
 * Builds world labels and bars in an engine made for the test, projects them through a fixed
 * camera pose and reads back the draw commands that result. The fixture's engine holds the
 * objects, BuildWorldOverlays puts commands into the shared list, and the tests check order,
 * position and size there. A test that builds twice clears the list in between, so that only the
 * second build is measured. KeepInside is plain arithmetic and needs neither engine nor fixture.
 */
#include <gtest/gtest.h>

#include "tools/engine_host.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"
#include "platform/render/world_overlays.h"
#include "test_support.h"

using namespace platform;

namespace {

class WorldOverlaysTest : public ::testing::Test {
 protected:
  WorldOverlaysTest() : engine(test::MemoryEngine()) {}
  WorldLabel* Label(const char* text, glm::vec3 at) {
    SceneObject* o = engine.CreateObject(text);
    o->setPosition(at);
    auto* label = o->Attach<WorldLabel>();
    label->text = text;
    return label;
  }
  std::vector<const UiCommand*> Texts() {
    std::vector<const UiCommand*> texts;
    for (const UiCommand& c : list.commands())
      if (c.kind == UiCommand::Kind::Text) texts.push_back(&c);
    return texts;
  }
  tools::EngineHost engine;
  CameraPose camera;  // at the origin, looking along +z
  glm::vec2 screen{400, 800};
  UiDrawList list;
};

TEST_F(WorldOverlaysTest, LabelsSitOnTheirProjectedPointFarthestFirstAndShrinkWithDistance) {
  Label("near", {0, 0, 4});
  Label("far", {1, 0, 8});
  Label("behind", {0, 0, -3});
  Label("", {0, 0, 5});
  BuildWorldOverlays(camera, screen, list);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u) << "nothing behind the camera, nothing empty";
  EXPECT_EQ(texts[0]->text, "far");
  EXPECT_EQ(texts[1]->text, "near");
  EXPECT_NEAR(texts[1]->rect.centre().x, 200.0f, 1e-3f);
  EXPECT_NEAR(texts[1]->rect.centre().y, 400.0f, 1e-3f);
  EXPECT_GT(texts[0]->rect.centre().x, 200.0f);
  // Size goes with one over the depth: 4 units away against 8 gives twice the font size.
  EXPECT_NEAR(texts[1]->style.fontSize, texts[0]->style.fontSize * 2.0f, 1e-3f);
  EXPECT_EQ(texts[0]->style.verticalAlign, TextVerticalAlign::Middle);
}

TEST_F(WorldOverlaysTest, BarsFillFromTheLeftByTheirAmount) {
  SceneObject* o = engine.CreateObject("Bar");
  o->setPosition({0, 0, 5});
  auto* bar = o->Attach<WorldBar>();
  // Without a border the fill is not inset, so an amount of 0.5 must end exactly at the bar's
  // centre, x = 200 on a screen 400 wide.
  bar->border = 0;
  bar->setFillAmount(0.5f);
  BuildWorldOverlays(camera, screen, list);
  float backLeft = list.commands().front().corners[0].x;
  float fillRight = list.commands().back().corners[2].x;
  EXPECT_NEAR(fillRight, 200.0f, 1e-2f) << "half full ends in the middle";
  EXPECT_LT(backLeft, 200.0f);

  bar->setFillAmount(3.0f);
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  bar->setFillAmount(-1.0f);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  list.Clear();
  BuildWorldOverlays(camera, screen, list);
  float right = 0;
  for (const UiCommand& c : list.commands()) right = std::max(right, c.corners[2].x);
  EXPECT_NEAR(right, 200.0f + bar->size.x * 0.5f * CameraMath::PixelsPerUnit(60, 800, 5), 1e-2f)
      << "only the background is drawn";
}

// An overlay pushed past an edge slides back inside by the margin; one that fits stays; one
// wider than the screen is centred on that axis.
TEST(KeepInside, SlidesTheLeastToStayInsideTheScreen) {
  struct Case {
    glm::vec2 centre, size, expected;
  };
  const glm::vec2 screen(100, 200);
  // With a margin of 2, a box 20 wide keeps its centre between 10 + 2 = 12 and 100 - 12 = 88. The
  // box 140 wide cannot fit, so its x becomes 50, while its y fits and stays 150.
  for (const Case& c : {Case{{50, 100}, {20, 10}, {50, 100}}, Case{{95, 100}, {20, 10}, {88, 100}},
                        Case{{-30, 3}, {20, 10}, {12, 7}}, Case{{90, 150}, {140, 10}, {50, 150}}}) {
    glm::vec2 placed = KeepInside(c.centre, c.size, screen, 2.0f);
    EXPECT_FLOAT_EQ(placed.x, c.expected.x) << c.centre.x << "," << c.centre.y;
    EXPECT_FLOAT_EQ(placed.y, c.expected.y) << c.centre.x << "," << c.centre.y;
  }
}

}  // namespace
