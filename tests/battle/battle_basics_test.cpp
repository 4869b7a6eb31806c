/*
 * Checks the limits of the health counter and the places of the two camera points that follow a
 * pair of fighters. The camera test puts the fighters 2 units apart and steps the engine before
 * reading the points.
 */
#include <gtest/gtest.h>

#include "battle/overlays/camera_fighting_points.h"
#include "battle/fighters/health.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;

TEST(HealthTest, TakeAndHealStayWithinZeroAndMax) {
  struct Case {
    int current, max, take, taken, after;
  };
  // Take returns what was really lost: 50 from a health of 30 takes 30 and leaves 0, while a
  // negative amount takes nothing instead of healing.
  for (auto c : std::vector<Case>{{30, 80, 50, 30, 0}, {30, 80, 0, 0, 30}, {30, 80, -5, 0, 30}, {80, 80, 12, 12, 68}}) {
    Client::Health health(c.current, c.max);
    EXPECT_EQ(health.Take(c.take), c.taken);
    EXPECT_EQ(health.current(), c.after);
  }
  Client::Health health(40, 80);
  EXPECT_FLOAT_EQ(health.normalized(), 0.5f);
  health.Heal(100);
  EXPECT_TRUE(health.isMax());
  health.Heal(-3);
  EXPECT_EQ(health.current(), 80);
  EXPECT_FLOAT_EQ(Client::Health().normalized(), 0.0f) << "an empty health reads 0, not NaN";
}

TEST(CameraPointsTest, FollowTheFighters) {
  tools::EngineHost engine(test::MemoryEngine());
  SceneObject* a = CreateObject("hero");
  SceneObject* b = CreateObject("enemy");
  a->setPosition({0, 0, 0});
  b->setPosition({0, 0, 2});
  auto* look = CreateObject("look")->Attach<Client::CameraFightingLookAtPoint>();
  look->_characterA = a;
  look->_characterB = b;
  auto* stand = CreateObject("stand")->Attach<Client::CameraFightingPositionPoint>();
  stand->_characterA = a;
  stand->_characterB = b;
  engine.Step();
  EXPECT_NEAR(glm::distance(look->sceneObject()->position(), glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  glm::vec3 p = stand->sceneObject()->position();
  EXPECT_NEAR(std::abs(p.x), 3.4f, 1e-4f) << "1.2 x 2 + 1 to the side";
  EXPECT_NEAR(p.y, 3.0f, 1e-4f) << "2 + 1 up";
  EXPECT_NEAR(p.z, 1.0f, 1e-4f);

  // A weight past 1 is held at the second fighter; carried on along the line, 1.5 would give z = 3
  // instead of 2.
  look->_weight = 1.5f;
  engine.Step();
  EXPECT_NEAR(glm::distance(look->sceneObject()->position(), b->position()), 0.0f, 1e-5f);
}
