/*
 * Tests the enemy's attack speed, the one value EnemyModel stores: how it moves with Up and Down,
 * and how it survives saving and loading. Load takes over a stored positive number as it is, even
 * beyond the bounds, and otherwise starts again from 1.0 with a warning.
 */
#include <gtest/gtest.h>

#include "model/enemy_model.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;
using Client::Characters::EnemyModel;

namespace {

class EnemyModelTest : public ::testing::Test {
 protected:
  EnemyModelTest() : engine(test::MemoryEngine()) {}
  float speed() const { return model.attackSpeed().value(); }
  tools::EngineHost engine;
  EnemyModel model;
};

TEST_F(EnemyModelTest, WinsAndLossesStepWithinBounds) {
  model.Load();
  EXPECT_FLOAT_EQ(speed(), 1.0f);
  model.attackSpeed().Up();
  EXPECT_NEAR(speed(), 1.1f, 1e-6f);
  model.attackSpeed().Down();
  EXPECT_NEAR(speed(), 1.0f, 1e-6f);

  struct Case {
    float from;
    bool up;
    float to;
  };
  // Each step applies only the bound it moves towards. From 5.0, Down gives 4.9, still above the
  // maximum, while Up gives 3.0; from 0.2, Up gives 0.3 and Down gives 0.5.
  for (Case k : {Case{2.95f, true, 3.0f}, Case{3.0f, true, 3.0f}, Case{0.55f, false, 0.5f}, Case{0.5f, false, 0.5f},
                 Case{5.0f, false, 4.9f}, Case{5.0f, true, 3.0f}, Case{0.2f, true, 0.3f}, Case{0.2f, false, 0.5f}}) {
    model.attackSpeed().setValue(k.from);
    k.up ? model.attackSpeed().Up() : model.attackSpeed().Down();
    EXPECT_NEAR(speed(), k.to, 1e-5f) << k.from << (k.up ? " up" : " down");
  }
}

TEST_F(EnemyModelTest, SaveAndLoadKeepTheExactValue) {
  model.Load();
  model.attackSpeed().Up();
  model.attackSpeed().Up();
  model.Save();
  std::string stored = Settings::ReadString(EnemyModel::kSaveKey);
  // Only the beginning is compared, because a float near 1.2 may be written with more digits.
  EXPECT_EQ(stored.rfind(R"({"attackSpeed":1.2)", 0), 0u) << stored;
  float saved = speed();
  EnemyModel again;
  again.Load();
  // EXPECT_EQ instead of EXPECT_FLOAT_EQ, since the value must come back bit for bit and not
  // merely close.
  EXPECT_EQ(again.attackSpeed().value(), saved);
}

TEST_F(EnemyModelTest, StoredValueOutsideTheBoundsIsKept) {
  Settings::WriteString(EnemyModel::kSaveKey, R"({"attackSpeed":5.0})");
  LogCapture log;
  model.Load();
  EXPECT_FLOAT_EQ(speed(), 5.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(EnemyModelTest, BadStoredSpeedStartsOverWithOneWarning) {
  struct Case {
    const char* stored;
    float speed;
  };
  // Zero, negative numbers and 1e300, which is beyond the range of a float, count as damaged. The
  // last record has a usable speed beside an unknown member, so it keeps 2.0 but still warns.
  const Case cases[] = {
      {"fast", 1.0f},
      {R"({"attackSpeed":1.)", 1.0f},
      {"", 1.0f},
      {"2.5", 1.0f},
      {R"({"speed":2.5})", 1.0f},
      {R"({"attackSpeed":"2.5"})", 1.0f},
      {R"({"attackSpeed":null})", 1.0f},
      {R"({"attackSpeed":0})", 1.0f},
      {R"({"attackSpeed":-1.5})", 1.0f},
      {R"({"attackSpeed":1e300})", 1.0f},
      {R"({"attackSpeed":2,"extra":true})", 2.0f},
  };
  for (const Case& k : cases) {
    // 7.0 is no expected result, so a Load that left the old speed in place would be noticed.
    model.attackSpeed().setValue(7.0f);
    Settings::WriteString(EnemyModel::kSaveKey, k.stored);
    LogCapture log;
    model.Load();
    EXPECT_FLOAT_EQ(speed(), k.speed) << k.stored;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << k.stored;
  }
  Settings::WriteFloat(EnemyModel::kSaveKey, 2.0f);
  LogCapture log;
  model.Load();
  EXPECT_FLOAT_EQ(speed(), 1.0f) << "a stored float instead of the record";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
