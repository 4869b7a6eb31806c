/*
 * Checks how a mover carries its object through a requested step: it stops at the floor at y = 0,
 * is blocked by other enabled movers, and reports its contacts as flags. Move changes the object's
 * position at once, so the tests call it directly and step no frames. The fixture puts a hero at
 * the origin and an enemy one unit along x.
 */
#include <gtest/gtest.h>

#include "platform/animation/character_mover.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;

namespace {

class CharacterMoverTest : public ::testing::Test {
 protected:
  CharacterMoverTest() : engine(test::MemoryEngine()) {
    hero = Make("Hero", glm::vec3(0, 0, 0));
    enemy = Make("Enemy", glm::vec3(1, 0, 0));
  }
  CharacterMover* Make(const char* name, glm::vec3 position) {
    SceneObject* object = CreateObject(name);
    object->setPosition(position);
    auto* mover = object->Attach<CharacterMover>();
    mover->radius = 0.35f;
    return mover;
  }
  glm::vec3 At(CharacterMover* mover) { return mover->sceneObject()->position(); }

  tools::EngineHost engine;
  CharacterMover* hero;
  CharacterMover* enemy;
};

TEST_F(CharacterMoverTest, StaysOnTheFloor) {
  hero->sceneObject()->setPosition(glm::vec3(-2, 0.5f, 0));
  // Falling 1 from a height of 0.5 stops at 0, while the sideways part of the step, -2 to -1.9, is
  // kept whole.
  EXPECT_EQ(hero->Move(glm::vec3(0.1f, -1.0f, 0)), CollisionBelow);
  EXPECT_EQ(At(hero), glm::vec3(-1.9f, 0.0f, 0.0f));
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_EQ(hero->Move(glm::vec3(0, 0.5f, 0)), CollisionNone);
  EXPECT_FALSE(hero->isGrounded());
}

TEST_F(CharacterMoverTest, DoesNotPassThroughTheOtherFighter) {
  struct Case {
    const char* what;
    glm::vec3 delta;
    glm::vec3 expected;
    int flags;
  };
  // The enemy stands at x = 1; both capsules are 0.35 wide, so contact is at x = 0.3.
  const Case cases[] = {
      {"a short step stays short of it", {0.2f, 0, 0}, {0.2f, 0, 0}, CollisionNone},
      {"a step into it stops at contact", {0.5f, 0, 0}, {0.3f, 0, 0}, CollisionSides},
      {"one huge step does not tunnel", {5.0f, 0, 0}, {0.3f, 0, 0}, CollisionSides},
      {"away from it is free", {-0.5f, 0, 0}, {-0.5f, 0, 0}, CollisionNone},
  };
  for (const Case& c : cases) {
    hero->sceneObject()->setPosition(glm::vec3(0));
    // Only the side flag is compared, because a level step on the floor also reports
    // CollisionBelow.
    EXPECT_EQ(hero->Move(c.delta) & CollisionSides, c.flags) << c.what;
    EXPECT_NEAR(At(hero).x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(At(hero).z, c.expected.z, 1e-4f) << c.what;
    EXPECT_EQ(At(enemy), glm::vec3(1, 0, 0)) << c.what;
  }
}

TEST_F(CharacterMoverTest, SlidesAroundTheOtherFighterInsteadOfSticking) {
  // The steps ask for 3 along x and 1.2 along z in all. A mover that stuck at contact would stop
  // in the seventh step, with z below 0.14.
  for (int i = 0; i < 60; ++i) hero->Move(glm::vec3(0.05f, 0, 0.02f));
  glm::vec3 at = At(hero);
  EXPECT_GT(at.z, 0.9f);  // it went on sideways
  EXPECT_GE(glm::length(glm::vec2(at.x - 1.0f, at.z)), 0.7f - 1e-3f);
}

TEST_F(CharacterMoverTest, IsPushedOutOfAnOverlapAndIgnoresDisabledMovers) {
  hero->sceneObject()->setPosition(glm::vec3(0.8f, 0, 0));
  // The centres are 0.2 apart where 0.7 is needed, so even a zero step moves the hero back to x =
  // 0.3.
  EXPECT_EQ(hero->Move(glm::vec3(0)), CollisionSides | CollisionBelow);
  EXPECT_NEAR(At(hero).x, 0.3f, 1e-4f);

  enemy->setEnabled(false);
  // From 0.3 to 1.3 the path runs straight through the disabled enemy at x = 1.
  EXPECT_EQ(hero->Move(glm::vec3(1.0f, 0, 0)), CollisionBelow);
  EXPECT_NEAR(At(hero).x, 1.3f, 1e-4f);

  // A mover high above the other's capsule does not touch it.
  enemy->setEnabled(true);
  hero->sceneObject()->setPosition(glm::vec3(0, 2.0f, 0));
  EXPECT_EQ(hero->Move(glm::vec3(1.0f, 0, 0)), CollisionNone);
}

}  // namespace
