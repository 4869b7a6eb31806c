/*
 * Checks the draw commands a UI list records for sliced sprites, partial fills and overlays, with
 * nothing drawn on a screen. Tests add shapes to a list and read back corners, uvs or triangle
 * vertices, comparing areas where the exact split into pieces does not matter. The overlay test
 * registers providers and lets Collect call each one to add to a shared list. Coordinates grow to
 * the right and downward.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/art_kit.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/ui_overlay.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;

namespace {

// Half the absolute 2D cross product of two edges. Taking the absolute value makes the result the
// same for either winding, so areas can be summed.
float TriangleArea(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  glm::vec2 u = b.position - a.position, v = c.position - a.position;
  return std::abs(u.x * v.y - u.y * v.x) * 0.5f;
}

TEST(UiDrawList, SlicedSpritesKeepTheirCornersAndShrinkThemWhenTheRectIsSmall) {
  const Sprite& button = ArtKit::Get().Get("button");  // 96 px with 32 px borders
  UiDrawList list;
  list.AddSlicedSprite({{0, 0}, {300, 100}}, button);
  // A grid of three by three, stored row by row from the top: command 0 is the top left piece and
  // command 8 the bottom right.
  ASSERT_EQ(list.commands().size(), 9u);
  const UiCommand& topLeft = list.commands()[0];
  EXPECT_EQ(topLeft.corners[0], glm::vec2(0, 0));
  // Corner 0 is a piece's top left and corner 2 its bottom right, so this corner keeps its 32 px
  // size however large the rect is.
  EXPECT_EQ(topLeft.corners[2], glm::vec2(32, 32));
  EXPECT_EQ(topLeft.uvs[0], glm::vec2(button.uv.x, button.uv.y));
  const UiCommand& bottomRight = list.commands()[8];
  // The last piece starts one border in from the far edges: 300 - 32 = 268 and 100 - 32 = 68.
  EXPECT_EQ(bottomRight.corners[0], glm::vec2(268, 68));
  EXPECT_EQ(bottomRight.uvs[2], glm::vec2(button.uv.z, button.uv.w));

  list.Clear();
  list.AddSlicedSprite({{0, 0}, {40, 40}}, button);  // borders would be 64: they shrink to 20
  float covered = 0;
  for (const UiCommand& c : list.commands()) {
    EXPECT_LE(c.corners[2].x, 40.0f);
    covered += (c.corners[2].x - c.corners[0].x) * (c.corners[2].y - c.corners[0].y);
  }
  EXPECT_NEAR(covered, 1600.0f, 1e-3f) << "the pieces tile the rect exactly";
}

TEST(UiDrawList, FillsCoverTheirShareOfTheRect) {
  const Sprite& circle = ArtKit::Get().Get("circle");
  const UiRect rect{{10, 10}, {80, 40}};
  for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    SCOPED_TRACE(amount);
    UiDrawList list;
    list.AddFilledSprite(rect, circle, FillMethod::Radial360, amount);
    ASSERT_EQ(list.commands().size(), 1u);
    float area = 0;
    const auto& v = list.commands()[0].vertices;
    // The vertices are a plain triangle list, three for each triangle with no indices.
    for (size_t i = 0; i < v.size(); i += 3) area += TriangleArea(v[i], v[i + 1], v[i + 2]);
    // The sweep's share of the rect, measured exactly for the quarter steps.
    if (amount == 0.25f || amount == 0.5f || amount == 1.0f) {
      // The rect is 80 by 40, 3200 in all. Each quarter of the sweep ends at the middle of an
      // edge, so 0.25 covers exactly 800. Other amounts share out the angle, and in a rect that is
      // not square the area does not follow it evenly.
      EXPECT_NEAR(area, 3200.0f * amount, 1e-2f);
    }
    // A margin of 0.01 on each side allows for rounding at the edges.
    const UiRect bounds{{9.99f, 9.99f}, {80.02f, 40.02f}};
    for (const UiVertex& p : v) EXPECT_TRUE(bounds.Contains(p.position));
  }
  // Radial fills start at 12 o'clock and run clockwise: a small amount sits right of the top middle.
  UiDrawList small;
  small.AddFilledSprite(rect, circle, FillMethod::Radial360, 0.05f);
  // The top middle is at x = 10 + 80 / 2 = 50, so a short clockwise sweep has no vertex to the
  // left of it.
  for (const UiVertex& p : small.commands()[0].vertices) EXPECT_GE(p.position.x, 50.0f - 1e-4f);

  UiDrawList bars;
  bars.AddFilledSprite(rect, circle, FillMethod::Horizontal, 0.25f);
  bars.AddFilledSprite(rect, circle, FillMethod::Vertical, 0.5f);
  bars.AddFilledSprite(rect, circle, FillMethod::Horizontal, 0.0f);
  ASSERT_EQ(bars.commands().size(), 2u) << "an empty fill draws nothing";
  // A quarter of the width is 20, so the bar ends at x = 30 and keeps the full height down to y =
  // 50.
  EXPECT_EQ(bars.commands()[0].corners[2], glm::vec2(30, 50));
  // Half the height is 20, so the filled part starts at y = 30 and reaches the bottom at 50.
  EXPECT_EQ(bars.commands()[1].corners[0], glm::vec2(10, 30)) << "vertical fills rise from the bottom";
}

// Notes its tag in a list owned by the test, which must outlive it, and adds one rectangle. The
// tags show the order of the calls, and the number of commands shows how many providers drew.
class Provider : public UiOverlayProvider {
 public:
  explicit Provider(std::string tag, std::vector<std::string>* calls) : _tag(std::move(tag)), _calls(calls) {}
  void BuildUi(UiDrawList& list, glm::vec2 screenSize) override {
    _calls->push_back(_tag);
    list.AddRect({{0, 0}, screenSize}, glm::vec4(1));
  }

 private:
  std::string _tag;
  std::vector<std::string>* _calls;
};

TEST(UiOverlays, ProvidersAreAskedInOrderThenRegistrationOrder) {
  tools::EngineHost engine(test::MemoryEngine());
  std::vector<std::string> calls;
  Provider hud("hud", &calls), popup("popup", &calls), back("back", &calls);
  UiOverlays::Add(&hud);
  UiOverlays::Add(&popup, 10);
  UiOverlays::Add(&back, -5);
  UiDrawList list;
  UiOverlays::Collect(list, {100, 200});
  // The order value decides, lowest first: -5, then the one added without a value, then 10. That
  // differs from the order of registration.
  EXPECT_EQ(calls, (std::vector<std::string>{"back", "hud", "popup"}));
  EXPECT_EQ(list.commands().size(), 3u);
  UiOverlays::Remove(&hud);
  calls.clear();
  UiOverlays::Collect(list, {100, 200});
  EXPECT_EQ(calls, (std::vector<std::string>{"back", "popup"}));
  // Two commands and not five, because the same list is passed in again with the first collection
  // still in it.
  EXPECT_EQ(list.commands().size(), 2u) << "collecting starts from an empty list";
}

}  // namespace
