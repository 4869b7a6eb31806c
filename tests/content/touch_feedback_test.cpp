#include "content/touch_feedback.h"

#include <gtest/gtest.h>

#include "tools/engine_host.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "test_support.h"

namespace {

// A tap shows one ring centred where the finger touched, which widens, fades and is gone a
// quarter of a second later; it never takes the touch from what lies under it.
TEST(TouchFeedback, ATapShowsAFadingRingAtTheTapPoint) {
  tools::EngineHost engine(test::MemoryEngine());
  platform::Screen::SetSize({540, 960});
  platform::SceneObject* root = content::AddTouchFeedback();
  EXPECT_EQ(content::AddTouchFeedback(), root) << "one per process";
  engine.RunFrames(1);
  auto shown = [&] {
    std::vector<platform::ui::Image*> rings;
    for (int i = 0; i < root->childCount(); ++i)
      if (root->child(i)->isOn()) rings.push_back(root->child(i)->Get<platform::ui::Image>());
    return rings;
  };
  EXPECT_TRUE(shown().empty());

  glm::vec2 tap(100, 700);
  engine.scriptedInput()->TapAt(engine.clock().frameCount + 1, tap);
  engine.RunFrames(1);
  ASSERT_EQ(shown().size(), 1u);
  platform::ui::Image* ring = shown()[0];
  EXPECT_FALSE(ring->hittable);
  platform::ui::Canvas::UpdateAllLayouts();
  glm::vec2 centre = platform::ui::WindowPointFromInterface(
      ring->sceneObject()->Get<platform::ui::RectLayout>()->position());
  EXPECT_NEAR(centre.x, tap.x, 1.0f);
  EXPECT_NEAR(centre.y, tap.y, 1.0f);

  float alpha = ring->color.a;
  glm::vec2 size = ring->sceneObject()->Get<platform::ui::RectLayout>()->size;
  engine.RunFrames(6);
  EXPECT_LT(ring->color.a, alpha);
  EXPECT_GT(ring->sceneObject()->Get<platform::ui::RectLayout>()->size.x, size.x);
  engine.RunFrames(10);
  EXPECT_TRUE(shown().empty());
}

}  // namespace
