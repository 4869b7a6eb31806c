#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/curve.h"

using platform::ui::Curve;
using platform::ui::Keyframe;

namespace {

TEST(UiCurve, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
  // Keys given out of order on purpose: the curve sorts them.
  Curve curve;
  curve.AddKey({3, 0, 0, 0});
  curve.AddKey({0, 1, 0, 2});
  curve.AddKey({1, 2, -1, 0});
  struct Case {
    float time;
    float value;
  };
  // By hand, h00 = 2s³-3s²+1, h10 = s³-2s²+s, h01 = -2s³+3s², h11 = s³-s², tangents times the span.
  const Case cases[] = {
      {-1.0f, 1.0f},   {0.0f, 1.0f},    {0.5f, 1.875f},  // 0.5·1 + 0.125·2 + 0.5·2 + (-0.125)(-1)
      {1.0f, 2.0f},    {1.5f, 1.6875f},                  // s = 0.25 of a 2 s span: 0.84375·2
      {2.0f, 1.0f},    {3.0f, 0.0f},    {10.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << "t=" << c.time;
}

TEST(UiCurve, ShapesAndDegenerateCurves) {
  Curve line = Curve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);

  Curve ease = Curve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);

  float inf = std::numeric_limits<float>::infinity();
  Curve step{{0, 5, 0, inf}, {1, 7, 0, 0}};
  EXPECT_EQ(step.Evaluate(0.99f), 5.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 7.0f);

  EXPECT_EQ(Curve().Evaluate(3.0f), 0.0f);
  Curve single{{2, 4, 1, 1}};
  EXPECT_EQ(single.Evaluate(-5.0f), 4.0f);
  EXPECT_EQ(single.Evaluate(5.0f), 4.0f);

  // Two keys at one time: a jump, the later key wins from that time on.
  Curve jump{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}};
  EXPECT_EQ(jump.Evaluate(1.0f), 5.0f);
  EXPECT_NEAR(jump.Evaluate(0.5f), 0.0f, 1e-6f);
}

}  // namespace
