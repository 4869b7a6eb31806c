// What the toolkit's graphics add to the renderer's interface layer.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

#include "platform/render/art_kit.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/render/ui_overlay.h"
#include "platform/ui/image.h"
#include "platform/ui/model_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "ui_test_scene.h"

using namespace platform;
using platform::ui::FillOrigin;
using platform::ui::ImageType;
using platform::ui::PointerHit;
using platform::ui::RectLayout;

namespace {

// Collects from scratch on each call, so a test can change a component and call again to see the
// effect. The commands come back as a copy that outlives the local list.
std::vector<UiCommand> Draw() {
  UiDrawList list;
  UiOverlays::Collect(list, Screen::size());
  return list.commands();
}

// The tolerance of a hundredth of a pixel absorbs rounding from the rotation and the canvas scale.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// 540×960: half a pixel per canvas unit; the canvas centre is window (270, 480).
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() : scene({540, 960}) {}
  ui::Image* AddImage(const char* name, SceneObject* parent, test::Place layout) {
    return scene.AddRect(name, parent, layout)->Attach<ui::Image>();
  }
  test::UiTestScene scene;
};

TEST_F(DrawingTest, ImagesAndLabelsFollowTheLayoutAndKeepTheirOwnMaterial) {
  // The five pairs of the layout are the two anchors, the pivot, the offset and the size in canvas
  // units. Here the pivot (0, 0) puts the image's bottom-left corner on the canvas centre, which
  // is also the point it turns about.
  ui::Image* button = AddImage("Button", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}});
  button->sceneObject()->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  // Anchors from (0, 0) to (1, 1) with a zero size stretch the label over the whole button.
  auto* label = scene.AddRect("Label", button->sceneObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
                    ->Attach<ui::Text>();
  label->text = "Buy";
  label->fontSize = 40;
  button->setMaterial(UiMaterial::Greyscale);

  std::vector<UiCommand> commands = Draw();
  ASSERT_EQ(commands.size(), 2u);
  const UiCommand& quad = commands[0];
  EXPECT_EQ(quad.kind, UiCommand::Kind::Quad);
  // The greyscale material set on the button must not spread to its child label, whose command is
  // checked for the default one below.
  EXPECT_EQ(quad.material, UiMaterial::Greyscale);
  // Pivot at the bottom-left corner, turned a quarter to the left: the image's top-left corner
  // (own (0, 100)) lands 50 pixels left of the centre, its top-right (200, 100) also 100 up.
  ExpectNear(quad.corners[0], {220, 480}, "top-left");
  ExpectNear(quad.corners[1], {220, 380}, "top-right");
  ExpectNear(quad.corners[2], {270, 380}, "bottom-right");
  ExpectNear(quad.corners[3], {270, 480}, "bottom-left");

  const UiCommand& text = commands[1];
  EXPECT_EQ(text.kind, UiCommand::Kind::Text);
  EXPECT_EQ(text.material, UiMaterial::Default);
  EXPECT_EQ(text.text, "Buy");
  // Font sizes scale with the canvas as well: 40 units at half a pixel each are 20 pixels.
  EXPECT_FLOAT_EQ(text.style.fontSize, 20.0f);
  // A text command carries an upright rectangle, not four corners. The button is 100 by 50 pixels,
  // so after the quarter turn the label's box is 50 wide and 100 high.
  ExpectNear(text.rect.position, {220, 380}, "label box");
  ExpectNear(text.rect.size, {50, 100}, "label box size");

  button->setMaterial(UiMaterial::Default);
  EXPECT_EQ(Draw()[0].material, UiMaterial::Default);

  // A shadow is the same text drawn first, in its colour, offset down-right.
  label->shadow = true;
  label->wrap = true;
  label->alignment = ui::Alignment::LowerRight;
  commands = Draw();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[1].style.color, label->shadowColor);
  // The button is still turned here, yet the shadow moves right and down in the window: its offset
  // does not turn with the label.
  ExpectNear(commands[1].rect.position - commands[2].rect.position, {1.5f, 1.5f}, "shadow offset");
  EXPECT_TRUE(commands[2].style.wrap);
  EXPECT_EQ(commands[2].style.align, TextAlign::Right);
  EXPECT_EQ(commands[2].style.verticalAlign, TextVerticalAlign::Bottom);
}

TEST_F(DrawingTest, SlicedImageKeepsItsCornersAtBorderSize) {
  ui::Image* panel = AddImage("Panel", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}});
  panel->SetSprite("button");  // 96×96 with 32-pixel borders
  panel->type = ImageType::Sliced;
  std::vector<UiCommand> commands = Draw();
  // Three columns by three rows give nine quads, sent row by row from the top-left, so index 4 is
  // the centre piece.
  ASSERT_EQ(commands.size(), 9u);
  // Top-left corner piece: 32 canvas units, 16 pixels; the centre piece takes the rest.
  ExpectNear(commands[0].corners[0], {170, 405}, "corner top-left");
  ExpectNear(commands[0].corners[2], {186, 421}, "corner bottom-right");
  // The panel covers (170, 405) to (370, 555) in the window. Taking 16 pixels off each side leaves
  // (186, 421) to (354, 539) for the centre.
  ExpectNear(commands[4].corners[0], {186, 421}, "centre top-left");
  ExpectNear(commands[4].corners[2], {354, 539}, "centre bottom-right");
}

// Reads the vertices as separate triangles, three at a time, and adds half the cross product of
// two edges. The absolute value makes the winding irrelevant, so sweeps in both directions can be
// measured the same way; overlapping triangles would count twice and show up as too large an area.
float TriangleArea(const std::vector<UiVertex>& v) {
  float area = 0;
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

TEST_F(DrawingTest, FillsShowTheirAmountFromTheirOrigin) {
  ui::Image* image = AddImage("Fill", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
  image->type = ImageType::Filled;

  image->fillMethod = FillMethod::Horizontal;
  image->fillOrigin = FillOrigin::Right;
  image->setFillAmount(0.25f);
  UiCommand bar = Draw()[0];
  // The image covers x from 170 to 370, so a quarter of its 200 pixels filled from the right
  // starts at 320.
  ExpectNear(bar.corners[0], {320, 380}, "right quarter, top-left");
  ExpectNear(bar.corners[2], {370, 580}, "right quarter, bottom-right");

  // On a square, sweeps of whole eighths cover that share of its area exactly.
  struct Case {
    float amount;
    FillOrigin origin;
    bool clockwise;
    float side;  // every vertex is on this side of the centre in window x (0: no check)
  };
  // Clockwise from the top goes into the right half, and clockwise from the bottom into the left
  // half. Sweeps of more than a half reach both sides, so they have no side to check. One eighth
  // from the top ends at a corner and is a triangle of 100 × 100 / 2 = 5000 square pixels, an
  // eighth of 40000.
  const Case cases[] = {
      {0.125f, FillOrigin::Top, true, +1},   {0.25f, FillOrigin::Top, true, +1},
      {0.25f, FillOrigin::Top, false, -1},   {0.5f, FillOrigin::Bottom, true, -1},
      {0.875f, FillOrigin::Left, false, 0},  {1.0f, FillOrigin::Right, true, 0},
  };
  image->fillMethod = FillMethod::Radial360;
  for (const Case& c : cases) {
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->setFillAmount(c.amount);
    std::vector<UiCommand> commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0].kind, UiCommand::Kind::Triangles);
    EXPECT_NEAR(TriangleArea(commands[0].vertices), 200.0f * 200.0f * c.amount, 1.0f) << c.amount;
    if (c.side == 0) continue;
    for (const UiVertex& v : commands[0].vertices)
      EXPECT_GE((v.position.x - 270.0f) * c.side, -0.01f) << c.amount << " " << c.clockwise;
  }
  image->setFillAmount(0.0f);
  // An amount of zero sends no command at all, rather than an empty triangle list.
  EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawingTest, MaskClipsWhatIsBelowItForDrawingAndTouches) {
  ui::Image* window = AddImage("Window", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
  window->sceneObject()->Attach<ui::RectMask>();
  AddImage("Inside", window->sceneObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  AddImage("Overhang", window->sceneObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {300, 100}});
  AddImage("After", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600}, {100, 100}});

  std::vector<UiCommand> commands = Draw();
  std::vector<UiCommand::Kind> kinds;
  for (const auto& c : commands) kinds.push_back(c.kind);
  using K = UiCommand::Kind;
  // The mask's own image is drawn before the clip opens, and the clip closes before the next
  // sibling. The overhanging child still sends its whole quad; cutting it is left to the clip.
  EXPECT_EQ(kinds, (std::vector<K>{K::Quad, K::PushClip, K::Quad, K::Quad, K::PopClip, K::Quad}));
  ExpectNear(commands[1].rect.position, {170, 380}, "clip");
  ExpectNear(commands[1].rect.size, {200, 200}, "clip size");

  auto names = [&](glm::vec2 canvasPoint) {
    std::vector<PointerHit> hits;
    scene.router->HitTestAll(scene.canvas->CanvasToInterface(canvasPoint), hits);
    std::vector<std::string> result;
    for (auto& h : hits) result.push_back(h.object->name());
    return result;
  };
  // The overhang spans x from 150 to 450 canvas units and the window from -200 to 200, so 180 lies
  // in both while 300 is only on the part cut off. Hits are listed front to back, the child before
  // its parent.
  EXPECT_EQ(names({180, 0}), (std::vector<std::string>{"Overhang", "Window"}));
  EXPECT_TRUE(names({300, 0}).empty());  // the overhang outside the window is not there
}

TEST_F(DrawingTest, ModelImageShowsItsChildrenOnTheInterfaceLayerOnly) {
  SceneObject* card = scene.AddRect("Card", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400}});
  auto* view = card->Attach<ui::ModelImage>();
  view->view.yawDegrees = 30;
  SceneObject* head = scene.engine.CreateObject("Head", card);
  auto* mesh = head->Attach<MeshView>(Meshes::Sphere(0.3f), Material::Lit());
  // Checked before the first collection, because it is the collection in Draw that moves the mesh
  // to the interface layer, as the last check on the layer shows.
  ASSERT_EQ(mesh->layer, RenderLayer::Default);

  std::vector<UiCommand> commands = Draw();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, UiCommand::Kind::Model);
  // The command refers to the object holding the model image, not to the mesh below it.
  EXPECT_EQ(commands[0].model.get(), card);
  EXPECT_EQ(commands[0].view.yawDegrees, 30.0f);
  ExpectNear(commands[0].rect.position, {195, 380}, "model rect");
  ExpectNear(commands[0].rect.size, {150, 200}, "model rect size");
  EXPECT_EQ(mesh->layer, RenderLayer::UiModel);
  // Not a touch target unless asked.
  std::vector<PointerHit> hits;
  // The hit test takes an interface point; at the canvas centre it has the same numbers as the
  // window point, since 960 - 480 is 480.
  scene.router->HitTestAll({270, 480}, hits);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
