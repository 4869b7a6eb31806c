/*
 * Drives a four-slot tab model through level changes, direct writes and stored records, and checks
 * which slots end up open. The fixture fills the slots by hand and sets the settings key; Save
 * writes the flags under that key as JSON, and Load reads them back by slot position. Flags()
 * copies them into a vector so that a test compares all slots at once.
 */
#include <gtest/gtest.h>

#include "model/tab_model.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;
using Client::TabModel;

namespace {

class TabModelTest : public ::testing::Test {
 protected:
  // Level slots at 1, 3 and 5, and a money slot of 50 from level 1.
  TabModelTest() : engine(test::MemoryEngine()) {
    tab._saveKey = "tab.test";
    tab._slotModels = {{1, 0, false}, {3, 0, false}, {1, 50, false}, {5, 0, false}};
  }
  std::vector<bool> Flags() const {
    std::vector<bool> flags;
    for (const auto& slot : tab._slotModels) flags.push_back(slot.isOpen);
    return flags;
  }
  tools::EngineHost engine;
  TabModel tab;
};

TEST_F(TabModelTest, LevelsOpenOnlyLevelSlotsAndNeverClose) {
  tab.Load();
  EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false, false}));
  // The level bound is inclusive: 3 opens slots 0 and 1, which ask for 1 and 3, while slot 3 waits
  // for 5.
  tab.ApplyLevel(3);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, false}));
  tab.ApplyLevel(100);
  EXPECT_FALSE(tab.GetSlotModel(2).isOpen) << "a money slot never opens by level";
  tab.ApplyLevel(1);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false, true}));
  EXPECT_TRUE(tab.GetSlotModel(2).NeedOpenWithMoney());
  EXPECT_TRUE(tab.GetSlotModel(1).CanOpenWithLevel(3));
  EXPECT_FALSE(tab.GetSlotModel(1).CanOpenWithLevel(2));
  EXPECT_EQ(tab.GetSlotModelsCount(), 4);
}

TEST_F(TabModelTest, SaveWritesTheOpenFlagsInSlotOrder) {
  tab.GetSlotModel(0).isOpen = true;
  tab.GetSlotModel(2).isOpen = true;
  tab.Save();
  EXPECT_EQ(Settings::ReadString("tab.test"), R"({"isOpenArray":[true,false,true,false]})");
  // With slot 0 closed after the save, only Load can bring its flag back to true.
  tab.GetSlotModel(0).isOpen = false;
  tab.Load();
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(TabModelTest, StoredRecordsOfOtherLengthsAndBadRecords) {
  struct Case {
    const char* what;
    const char* stored;
    std::vector<bool> flags;
    // Counted per record, not per entry: the array with three non-boolean entries still gives one
    // warning.
    int warnings;
  };
  // Before each load the slots are {closed, open, closed, open}: a record restores what it
  // holds and leaves the slots past its end as they are; a record it cannot use closes all.
  const Case cases[] = {
      {"shorter", R"({"isOpenArray":[true,false]})", {true, false, false, true}, 0},
      {"empty", R"({"isOpenArray":[]})", {false, true, false, true}, 0},
      {"longer", R"({"isOpenArray":[false,true,true,true,true,true]})", {false, true, true, true}, 0},
      {"not JSON", "isOpenArray", {false, false, false, false}, 1},
      {"truncated", R"({"isOpenArray":[true,tr)", {false, false, false, false}, 1},
      {"not an object", "[true]", {false, false, false, false}, 1},
      {"no member", R"({"isOpen":[true]})", {false, false, false, false}, 1},
      {"member not an array", R"({"isOpenArray":true})", {false, false, false, false}, 1},
      {"entries not booleans", R"({"isOpenArray":[1,"true",true,null]})", {false, false, true, false}, 1},
      {"unknown member", R"({"isOpenArray":[true],"price":3})", {true, true, false, true}, 1},
  };
  for (const Case& k : cases) {
    // A case leaves its own flags behind, so the pattern is set again. With [true,false] stored,
    // slots 0 and 1 flip while slots 2 and 3 stay closed and open.
    for (size_t i = 0; i < tab._slotModels.size(); ++i) tab._slotModels[i].isOpen = i % 2 == 1;
    Settings::WriteString("tab.test", k.stored);
    LogCapture log;
    tab.Load();
    EXPECT_EQ(Flags(), k.flags) << k.what;
    EXPECT_EQ(log.Count(LogLevel::Warning), k.warnings) << k.what;
  }
  // The key now holds an int instead of a string. The last case left slots 0, 1 and 3 open, so it
  // is this load that closes them.
  Settings::WriteInt("tab.test", 1);
  LogCapture log;
  tab.Load();
  EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a stored int";
}

}  // namespace
