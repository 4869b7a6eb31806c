#include <gtest/gtest.h>

#include "tools/engine_host.h"
#include "platform/object_pool.h"
#include "test_support.h"

using namespace platform;

namespace {

// Every level warms its pools again; the objects of the levels before went with their scenes
// and must not keep their slots, or a long session grows without end.
TEST(ObjectPool, WarmingInEveryNewSceneKeepsTheSlotsBounded) {
  tools::EngineHost engine(test::MemoryEngine());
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

// Warming inside a level's build parks objects once the build has closed, their creation
// steps done, so the first Take in play builds nothing.
class Created : public Component {
 public:
  static inline int created = 0;

 protected:
  void OnCreate() override { ++created; }
};

TEST(ObjectPool, ObjectsWarmedWithALevelAreCreatedAndParkedWhenItsBuildCloses) {
  tools::EngineHost engine(test::MemoryEngine());
  Template spark("Spark", [](SceneObject& root) { root.Attach<Created>(); });
  ObjectPool& pool = platform::Local<ObjectPools>().For(spark);
  size_t parkedDuringBuild = 99;
  engine.RegisterScene("Level", [&](Scene&) {
    pool.Warm(3);
    parkedDuringBuild = pool.slotCount();
  });
  Created::created = 0;
  engine.OpenSceneNow("Level");
  EXPECT_EQ(parkedDuringBuild, 0u);
  EXPECT_EQ(pool.slotCount(), 3u);
  EXPECT_EQ(Created::created, 3);
  SceneObject* taken = pool.Take({}, {});
  EXPECT_TRUE(taken->isOn());
  EXPECT_EQ(Created::created, 3) << "a warmed object is not created again";
}

// Warming again tops up, and an object once timed stays out when taken plainly later.
TEST(ObjectPool, WarmingTopsUpAndATimedParkFiresOnce) {
  tools::EngineHost engine(test::MemoryEngine());
  Template spark("Spark", [](SceneObject&) {});
  ObjectPool& pool = Local<ObjectPools>().For(spark);
  engine.RegisterScene("Level", [&](Scene&) {});
  engine.OpenSceneNow("Level");
  pool.Warm(3);
  pool.Warm(3);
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
