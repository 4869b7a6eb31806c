/*
 * Checks where rect objects end up on screen, against numbers worked out by hand. Most tests build
 * a headless scene, add rects under its canvas, bring the layout up to date and compare each
 * object's screen bounds with the expected box. Placements are in canvas units, and the canvas
 * scale factor turns them into interface points with y pointing up. A change to the screen or a
 * placement reaches the objects through UpdateLayout or through a frame of the engine. The last
 * tests cover rows of children and the order in which overlapping objects are hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/ui/landscape_placement.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/graphic.h"
#include "ui_test_scene.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Axis-aligned bounds, with min at the bottom left and max at the top right.
struct Box {
  glm::vec2 min, max;
};

// Takes the extremes over all the corners, so a rotated object gives the box around it. Starting
// from the first corner avoids any made-up initial bounds.
Box ScreenBox(SceneObject* object) {
  auto corners = object->Get<RectLayout>()->GetInterfaceCorners();
  Box box{corners[0], corners[0]};
  for (glm::vec2 c : corners) {
    box.min = glm::min(box.min, c);
    box.max = glm::max(box.max, c);
  }
  return box;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// Four placements on a 1080×1920 reference canvas, matched half width, half height.
class LayoutFixture {
 public:
  explicit LayoutFixture(glm::vec2 screen) : scene(screen) {
    // Anchored by its own top-right corner. At scale 0.5 the screen corner (540, 960) moves by
    // (-10, -15) to (530, 945), and the 200×100 size becomes 100×50, so min is (430, 895).
    badge = scene.AddRect("Badge", nullptr, {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}});
    // With anchors spread over the whole parent, the size is a difference from the parent's size:
    // 1080×1920 less 100×200 is 980×1720 units, a margin of 50 at each side and 100 at top and
    // bottom.
    panel = scene.AddRect("Panel", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}});
    button = scene.AddRect("Button", nullptr, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {400, 120}});
    // A child of the panel, so it also tests nesting: at scale 0.5 the panel's top-left corner is
    // (25, 910), and the offset (10, -10) puts this one's at (30, 905).
    corner = scene.AddRect("Corner", panel, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}});
  }
  SceneObject* Get(const std::string& name) {
    // Any name other than the first three gives the corner object, so a misspelt name in the table
    // would not be noticed here.
    return name == "Badge" ? badge : name == "Panel" ? panel : name == "Button" ? button : corner;
  }
  test::UiTestScene scene;
  SceneObject *badge, *panel, *button, *corner;
};

struct LayoutCase {
  glm::vec2 screen;
  const char* object;
  Box expected;  // interface points, bottom-left origin
};

// Worked by hand: scale 0.5, 1 and 2/3 (landscape: canvas 1920×1080 units).
const LayoutCase kCases[] = {
    {{540, 960}, "Badge", {{430, 895}, {530, 945}}},
    {{540, 960}, "Panel", {{25, 50}, {515, 910}}},
    {{540, 960}, "Button", {{170, 40}, {370, 100}}},
    {{540, 960}, "Corner", {{30, 880}, {80, 905}}},
    {{1080, 1920}, "Badge", {{860, 1790}, {1060, 1890}}},
    {{1080, 1920}, "Panel", {{50, 100}, {1030, 1820}}},
    {{1080, 1920}, "Button", {{340, 80}, {740, 200}}},
    {{1080, 1920}, "Corner", {{60, 1760}, {160, 1810}}},
    {{1280, 720}, "Badge", {{1133.333f, 633.333f}, {1266.667f, 700}}},
    {{1280, 720}, "Panel", {{33.333f, 66.667f}, {1246.667f, 653.333f}}},
    {{1280, 720}, "Button", {{506.667f, 53.333f}, {773.333f, 133.333f}}},
    {{1280, 720}, "Corner", {{40, 613.333f}, {106.667f, 646.667f}}},
};

TEST(UiLayout, AnchorsAndPivotPlaceObjectsAtEveryWindowSize) {
  for (const LayoutCase& c : kCases) {
    // A new fixture for each row, so no layout carries over from another screen size.
    LayoutFixture fixture(c.screen);
    fixture.scene.canvas->UpdateLayout();
    SceneObject* object = fixture.Get(c.object);
    std::string what = std::string(c.object) + " at " + std::to_string(int(c.screen.x)) + "x" +
                       std::to_string(int(c.screen.y));
    Box box = ScreenBox(object);
    ExpectNear(box.min, c.expected.min, what + " min");
    ExpectNear(box.max, c.expected.max, what + " max");
    // The scene object's world position is its pivot in interface points, like the rect says.
    auto* rt = object->Get<RectLayout>();
    ExpectNear(glm::vec2(object->position()), rt->position(), what + " world pivot");
  }
}

TEST(UiLayout, ResizeMovesEverythingToTheNewWindow) {
  LayoutFixture fixture({540, 960});
  // Lets the scene settle at the old size first, so that the checks below see a real change of an
  // existing layout.
  fixture.scene.engine.RunFrames(2);
  Screen::SetSize({1280, 720});
  fixture.scene.engine.RunFrames(1);  // the event system lays the canvas out again
  for (const LayoutCase& c : kCases) {
    // Only the rows for the new size apply; their expected boxes are the same as for a scene built
    // at that size.
    if (c.screen != glm::vec2(1280, 720)) continue;
    SceneObject* object = fixture.Get(c.object);
    Box box = ScreenBox(object);
    ExpectNear(box.min, c.expected.min, std::string(c.object) + " min after resize");
    ExpectNear(box.max, c.expected.max, std::string(c.object) + " max after resize");
    ExpectNear(glm::vec2(object->position()), object->Get<RectLayout>()->position(),
               std::string(c.object) + " world pivot after resize");
  }
}

// The scale is the smaller of the width and height ratios to the reference, which swaps its sides
// in landscape. For 768×1024 the ratios are 0.711 and 0.533, so 0.533 wins and the width becomes
// 768 / 0.5333 = 1440 units, or 720 to each side.
TEST(UiLayout, CanvasFitsTheReferenceShapeInTheSafeAreaAndGivesTheRestToTheLongSide) {
  struct Case {
    glm::vec2 screen;
    // Order is left, top, right, bottom. For 375×812 with 44 at the top and 34 at the bottom, the
    // bottom edge lies (406 - 34) / 0.3472 = 1071.36 units below the centre and the top edge (406
    // - 44) / 0.3472 = 1042.56 above it.
    ScreenInsets insets;
    float scale;
    Box units;  // the laid-out rectangle in canvas units around the screen's centre
    bool landscape;
  };
  const Case cases[] = {
      {{540, 960}, {}, 0.5f, {{-540, -960}, {540, 960}}, false},
      // A tall phone: the width of the reference, more height.
      {{412, 915}, {}, 412.0f / 1080, {{-540, -1199.27f}, {540, 1199.27f}}, false},
      // A tablet: the height of the reference, more width.
      {{768, 1024}, {}, 0.5333f, {{-720, -960}, {720, 960}}, false},
      {{1280, 720}, {}, 2.0f / 3.0f, {{-960, -540}, {960, 540}}, true},
      {{2400, 1080}, {}, 1.0f, {{-1200, -540}, {1200, 540}}, true},
      // Wider than 21:9: laid out 21:9 in the middle.
      {{3000, 1000}, {}, 1000.0f / 1080, {{-1260, -540}, {1260, 540}}, true},
      // A notch at the top and the home indicator at the bottom.
      {{375, 812}, {0, 44, 0, 34}, 375.0f / 1080, {{-540, -1071.36f}, {540, 1042.56f}}, false},
      {{812, 375}, {44, 0, 44, 21}, 354.0f / 1080, {{-1104.41f, -507.97f}, {1104.41f, 572.03f}}, true},
  };
  for (const Case& c : cases) {
    test::UiTestScene scene(c.screen);
    Screen::SetSafeInsets(c.insets);
    std::string what = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
    // No UpdateLayout call comes before these checks, so the canvas getters must already answer
    // for the size and insets just set.
    EXPECT_NEAR(scene.canvas->scaleFactor(), c.scale, 1e-3f) << what;
    Rect units = scene.canvas->rect();
    ExpectNear(units.min, c.units.min, what + " min");
    ExpectNear(units.max(), c.units.max, what + " max");
    EXPECT_EQ(scene.canvas->landscape(), c.landscape) << what;
    // Unlike rect(), screenRect() spans the whole screen, with the insets and the side strips
    // beyond 21:9 included.
    ExpectNear(scene.canvas->screenRect().size * scene.canvas->scaleFactor(), c.screen, what + " whole screen");
  }
}

TEST(UiLayout, TinyScreensAndInsetsLargerThanTheScreenStillLayOut) {
  for (glm::vec2 screen : {glm::vec2(1, 1), glm::vec2(1, 5000), glm::vec2(100, 100)}) {
    test::UiTestScene scene(screen);
    // Opposite insets add up to 1000, more than the width of each screen here. The safe area would
    // come out negative, so the test asks only for a positive scale and finite corners, not for
    // particular places.
    Screen::SetSafeInsets({500, 500, 500, 500});
    SceneObject* panel = scene.AddRect("Panel", nullptr, RectPlacement::Fill(20));
    scene.canvas->UpdateLayout();
    float scale = scene.canvas->scaleFactor();
    EXPECT_TRUE(std::isfinite(scale) && scale > 0.0f) << screen.x << "x" << screen.y;
    for (glm::vec2 corner : panel->Get<RectLayout>()->GetInterfaceCorners())
      EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << screen.x << "x" << screen.y;
  }
}

TEST(UiLayout, ObjectsTakeTheirLandscapePlacementWhileTheScreenIsWide) {
  test::UiTestScene scene({540, 960});
  SceneObject* panel = scene.AddRect("Panel", nullptr, RectPlacement::At({0.5f, 0}, {0, 100}, {800, 400}));
  auto* wide = panel->Attach<LandscapePlacement>();
  wide->landscape = RectPlacement::At({1, 0.5f}, {-50, 0}, {800, 900});
  // Shrinks the panel but not its offset. At 1280×720 the scale is 2/3, so the width is 800 × 0.5
  // × 2/3 = 266.667, while the right edge keeps the full 50 units: 1280 - 33.333 = 1246.667.
  wide->landscapeScale = 0.5f;
  // Fills the safe area's width, up to 1000 units.
  SceneObject* strip = scene.AddRect("Strip", nullptr, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
  // Only the width is limited; the 0 for the height leaves the strip 100 units high. In portrait
  // the 1080 units available are cut to 1000, which is 500 points centred in 540, from 20 to 520.
  strip->Get<RectLayout>()->maxSize = {1000, 0};
  // Covers the whole screen, notch included, whatever its parent.
  SceneObject* shade = scene.AddRect("Shade", panel, RectPlacement::Fill());
  shade->Get<RectLayout>()->anchorsToScreen = true;

  struct Case {
    glm::vec2 screen;
    Box panel, strip;
  };
  // The first case comes back at the end to show that the portrait placement returns after
  // landscape has been applied.
  const Case cases[] = {
      {{540, 960}, {{70, 50}, {470, 250}}, {{20, 910}, {520, 960}}},
      {{1280, 720}, {{980, 210}, {1246.667f, 510}}, {{306.667f, 653.333f}, {973.333f, 720}}},
      {{540, 960}, {{70, 50}, {470, 250}}, {{20, 910}, {520, 960}}},
  };
  for (const Case& c : cases) {
    Screen::SetSize(glm::ivec2(c.screen));
    scene.canvas->UpdateLayout();
    std::string what = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
    Box box = ScreenBox(panel);
    ExpectNear(box.min, c.panel.min, what + " panel min");
    ExpectNear(box.max, c.panel.max, what + " panel max");
    box = ScreenBox(strip);
    ExpectNear(box.min, c.strip.min, what + " strip min");
    ExpectNear(box.max, c.strip.max, what + " strip max");
    box = ScreenBox(shade);
    ExpectNear(box.min, {0, 0}, what + " shade min");
    ExpectNear(box.max, c.screen, what + " shade max");
  }
}

TEST(UiLayout, RotationAndScaleTurnAboutThePivot) {
  test::UiTestScene scene;
  SceneObject* card = scene.AddRect("Card", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}});
  card->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  card->setLocalScale({2, 2, 1});
  // Sits on the card's far corner, (200, 100) from its pivot. Doubling gives (400, 200), and the
  // quarter turn makes that (-200, 400), hence (340, 1360) on screen.
  SceneObject* dot = scene.AddRect("Dot", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
  scene.canvas->UpdateLayout();
  // Pivot at the bottom-left corner, which stays at the screen centre (540, 960); the card's
  // x axis now points up, its y axis left, both doubled.
  Box box = ScreenBox(card);
  ExpectNear(box.min, {540 - 200, 960}, "rotated card min");
  ExpectNear(box.max, {540, 960 + 400}, "rotated card max");
  ExpectNear(dot->Get<RectLayout>()->position(), {540 - 200, 960 + 400}, "child of rotated card");
  ExpectNear(glm::vec2(dot->position()), {540 - 200, 960 + 400}, "child world position");
}

TEST(UiLayout, SetPositionMovesThePivotToAScreenPoint) {
  test::UiTestScene scene({540, 960});
  SceneObject* panel = scene.AddRect("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}});
  SceneObject* hand = scene.AddRect("Hand", panel, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {50, 50}});
  auto* rt = hand->Get<RectLayout>();
  // Sets the offset from the anchor, not the anchor itself: the target is (50, 450) pixels from
  // the anchor point, which at scale 0.5 is (100, 900) units.
  rt->setPosition({300, 700});
  ExpectNear(rt->position(), {300, 700}, "pivot");
  // Canvas units are two screen pixels here: hand's anchor point is (250, 250) screen.
  ExpectNear(rt->anchorOffset, {100, 900}, "anchored position");
}

TEST(UiLayout, RowPlacesActiveChildrenSideBySide) {
  test::UiTestScene scene;
  SceneObject* row = scene.AddRect("Row", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 300}});
  auto* group = row->Attach<RowLayout>();
  group->spacing = 20;
  const float widths[] = {100, 200, 50, 100};
  std::vector<SceneObject*> items;
  for (int i = 0; i < 4; ++i)
    items.push_back(scene.AddRect("Item" + std::to_string(i), row, {{0, 0}, {0, 0}, {0, 0}, {999, 999}, {widths[i], 80}}));
  // A child that is off takes no width and no gap, so item 3 follows item 1 directly.
  items[2]->SetOn(false);

  struct Case {
    Alignment alignment;
    float paddingLeft;
    float firstLeft;  // screen x of item 0's left edge
    float bottom;     // screen y of the items' bottom edge
  };
  // Row spans x 40..1040, y 810..1110 on screen; items 100 + 200 + 100 with two gaps = 440.
  const Case cases[] = {
      {Alignment::MiddleCenter, 0, 40 + 280, 810 + 110},
      {Alignment::UpperLeft, 30, 40 + 30, 1110 - 80},
      {Alignment::LowerRight, 0, 1040 - 440, 810},
  };
  for (const Case& c : cases) {
    group->alignment = c.alignment;
    group->paddingLeft = c.paddingLeft;
    scene.canvas->UpdateLayout();
    // Item 1 starts after 100 + 20, and item 3 after a further 200 + 20. The 0 stands for item 2,
    // which the loop skips.
    float expectedLeft[] = {c.firstLeft, c.firstLeft + 120, 0, c.firstLeft + 340};
    for (int i : {0, 1, 3}) {
      Box box = ScreenBox(items[i]);
      EXPECT_NEAR(box.min.x, expectedLeft[i], 0.01f) << "item " << i << " alignment " << int(c.alignment);
      EXPECT_NEAR(box.min.y, c.bottom, 0.01f) << "item " << i << " alignment " << int(c.alignment);
      EXPECT_NEAR(items[i]->position().x, items[i]->Get<RectLayout>()->position().x, 0.01f);
    }
  }
}

TEST(UiLayout, SiblingOrderDecidesDrawingAndHitOrder) {
  test::UiTestScene scene;
  SceneObject* back = scene.AddRect("Back", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
  SceneObject* front = scene.AddRect("Front", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {400, 400}});
  SceneObject* child = scene.AddRect("BackChild", back, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  for (SceneObject* o : {back, front, child}) o->Attach<Graphic>();

  // Returns the names of the objects under a point, topmost first. The layout is refreshed on each
  // call because the test reorders and switches off objects in between.
  auto hits = [&](glm::vec2 point) {
    scene.canvas->UpdateLayout();
    std::vector<PointerHit> results;
    scene.router->HitTestAll(point, results);
    std::vector<std::string> names;
    for (auto& r : results) names.push_back(r.object->name());
    return names;
  };
  glm::vec2 centre(540, 960);
  EXPECT_EQ(hits(centre), (std::vector<std::string>{"Front", "BackChild", "Back"}));
  // At x 360 only Back is hit: it spans 340 to 740, while Front starts at 390 and the child at
  // 490.
  EXPECT_EQ(hits(centre + glm::vec2(-180, 0)), (std::vector<std::string>{"Back"}));
  // Moving Back to the end of its siblings brings its child along, so both now come before Front.
  back->MakeLastChild();
  EXPECT_EQ(hits(centre), (std::vector<std::string>{"BackChild", "Back", "Front"}));
  child->SetOn(false);
  EXPECT_EQ(hits(centre), (std::vector<std::string>{"Back", "Front"}));
  EXPECT_TRUE(hits({5, 5}).empty());
}

}  // namespace
