#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/object_pool.h"
#include "test_support.h"

using namespace platform;

namespace {

// Every level warms its pools again; the objects of the levels before went with their scenes
// and must not keep their slots, or a long session grows without end.
TEST(ObjectPool, WarmingInEveryNewSceneKeepsTheSlotsBounded) {
  Engine engine(test::MemoryEngine());
  Template spark("Spark", [](SceneObject&) {});
  ObjectPool& pool = platform::Local<ObjectPools>().For(spark);
  engine.RegisterScene("Level", [&](Scene&) { pool.Warm(12); });
  for (int level = 0; level < 50; ++level) {
    engine.OpenSceneNow("Level");
    engine.Step();
  }
  EXPECT_LE(pool.slotCount(), 2u * 12u + 8u);

  SceneObject* taken = pool.Take({}, {});
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(taken->isOn());
  EXPECT_EQ(taken->scene(), engine.activeScene()) << "a Take wakes an object of the level now loaded";
}

// The fight's warm-up: warming again tops up, the rehearsal leaves everything parked, and an
// object once timed stays out when taken plainly later.
TEST(ObjectPool, WarmingTopsUpRehearsingParksAgainAndATimedParkFiresOnce) {
  Engine engine(test::MemoryEngine());
  Template spark("Spark", [](SceneObject&) {});
  ObjectPools& pools = Local<ObjectPools>();
  ObjectPool& pool = pools.For(spark);
  engine.RegisterScene("Level", [&](Scene&) {});
  engine.OpenSceneNow("Level");
  pool.Warm(3);
  pool.Warm(3);
  EXPECT_EQ(pool.slotCount(), 3u);

  pools.Rehearse();
  EXPECT_EQ(pool.slotCount(), 3u);
  SceneObject* timed = pool.TakeFor(0.05f, {}, {});
  EXPECT_EQ(pool.slotCount(), 2u);
  engine.RunFrames(10);
  EXPECT_FALSE(timed->isOn());
  EXPECT_EQ(pool.slotCount(), 3u);

  // LIFO: the same object again, taken for good this time.
  SceneObject* kept = pool.Take({}, {});
  ASSERT_EQ(kept, timed);
  engine.RunFrames(10);
  EXPECT_TRUE(kept->isOn());
  EXPECT_EQ(pool.slotCount(), 2u);
}

}  // namespace
