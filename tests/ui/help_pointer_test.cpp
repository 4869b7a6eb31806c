/*
 * Checks the pointer's easing curve by itself, then drives the component headless in its two
 * moving states. The fixture puts the pointer on a 100 by 100 rectangle; a test gives it points
 * where needed, sets a state, runs frames and reads back the rectangle's position or the object's
 * scale. Points have to be set before the Tween state, as both tween tests do.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui_test_scene.h"
#include "ui/tutorial/ui_help_pointer.h"

using Client::View::UiHelpPointer;

namespace {

TEST(HelpPointerCurveTest, CubicEaseInOut) {
  struct Case {
    float t, value;
  };
  // The first half follows 4t³, so 0.25 gives 4 * 0.015625 = 0.0625; the second half mirrors it,
  // so 0.75 gives 1 - 0.0625 = 0.9375.
  for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.0625f}, Case{0.5f, 0.5f}, Case{0.75f, 0.9375f}, Case{1.0f, 1.0f}})
    EXPECT_NEAR(UiHelpPointer::CubicEaseInOut011(c.t), c.value, 1e-6f) << c.t;
}

class HelpPointerTest : public ::testing::Test {
 protected:
  HelpPointerTest() {
    platform::BuildScope scope;
    object = ui.AddRect("Hand", nullptr, test::Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}));
    pointer = object->Attach<UiHelpPointer>();
    rect = object->Get<platform::ui::RectLayout>();
  }
  glm::vec2 at() const { return rect->position(); }

  test::UiTestScene ui;
  platform::SceneObject* object = nullptr;
  UiHelpPointer* pointer = nullptr;
  platform::ui::RectLayout* rect = nullptr;
};

TEST_F(HelpPointerTest, TweenWalksThePathLegByLegThenStartsOver) {
  const glm::vec3 a{100, 100, 0}, b{500, 100, 0}, c{500, 900, 0};
  pointer->SetTweenPointsOfWorld({a, b, c}, false);
  pointer->SetState(UiHelpPointer::State::Tween);
  // A leg lasts a second; sixty steps of 1/60 s add up to a hair below 1, so the next leg
  // begins on the 61st frame.
  ui.engine.RunFrames(30);  // half way from A to B
  EXPECT_NEAR(at().x, 300.0f, 1.0f);
  EXPECT_NEAR(at().y, 100.0f, 1.0f);
  EXPECT_EQ(pointer->tweenPointId(), 0);
  ui.engine.RunFrames(31);
  EXPECT_EQ(pointer->tweenPointId(), 1);
  ui.engine.RunFrames(30);  // half way from B to C
  EXPECT_NEAR(at().x, 500.0f, 1.0f);
  EXPECT_NEAR(at().y, 500.0f, 1.0f);
  ui.engine.RunFrames(31);
  // Three points make two legs: after B to C the pointer starts again at A, with no leg leading
  // back from C.
  EXPECT_EQ(pointer->tweenPointId(), 0) << "from the last leg back to the first";
  ui.engine.RunFrames(15);  // a quarter of A to B: eased to 1/16
  EXPECT_NEAR(at().x, 100.0f + 400.0f * 0.0625f, 1.0f);
}

TEST_F(HelpPointerTest, TweenWithTwoPointsRepeatsTheOneLeg) {
  pointer->SetTweenPointsOfWorld({{0, 0, 0}, {600, 0, 0}}, false);
  pointer->SetState(UiHelpPointer::State::Tween);
  for (int second = 0; second < 3; ++second) {
    ui.engine.RunFrames(30);
    EXPECT_NEAR(at().x, 300.0f, 1.0f);
    ui.engine.RunFrames(31);
    EXPECT_EQ(pointer->tweenPointId(), 0);
  }
}

TEST_F(HelpPointerTest, BounceSwingsTheScaleAroundItsMiddle) {
  pointer->SetState(UiHelpPointer::State::Bounce);
  float low = 10.0f, high = -10.0f;
  // 400 frames are about 6.67 s, just over one full swing of 6.28 s, so both extremes are met.
  for (int i = 0; i < 400; ++i) {  // more than 2π seconds
    ui.engine.Step();
    low = std::min(low, object->localScale().x);
    high = std::max(high, object->localScale().x);
  }
  // The scale swings by 1 around 0.8, so it goes below zero for part of each swing.
  EXPECT_NEAR(low, -0.2f, 0.01f);
  EXPECT_NEAR(high, 1.8f, 0.01f);
  pointer->SetState(UiHelpPointer::State::None);
  // Read before any step: leaving Bounce has to restore the scale inside SetState itself.
  EXPECT_EQ(object->localScale(), glm::vec3(1.0f));
  ui.engine.Step();
  EXPECT_EQ(object->localScale(), glm::vec3(1.0f));
}

}  // namespace
