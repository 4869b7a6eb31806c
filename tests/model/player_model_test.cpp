/*
 * Tests how PlayerModel opens its elements. One count of experience is stored, and Load spends it
 * along the list: each element takes its own requirement from what the earlier ones left, and the
 * first that can't be paid stops the rest. The tests build a list with test::Catalogue, store a
 * count, load, and compare the open elements and the progress towards the next one. The others
 * cover damaged settings, lookups and the repair of save keys.
 */
#include <gtest/gtest.h>


#include "model/player_model.h"
#include "model/player_model_extension.h"
#include "model_fixture.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;
using Client::Players::PlayerModel;
using Client::Players::PlayerModelExtension;
using test::PartType;
using test::SuperAttackType;

namespace {

class PlayerModelTest : public ::testing::Test {
 protected:
  PlayerModelTest() : engine(test::MemoryEngine()) {}
  // Requirements [0,0,0,0,0,0,1,1,2]: the starting outfit, then three more heads.
  void BuildNine() {
    c.AddStartingOutfit();
    c.AddElement(c.AddPart(PartType::Head, SuperAttackType::Hulk), 1);
    // A left hand at index 7, which ElementLookups counts on as the third hand beside elements 2
    // and 3.
    c.AddElement(c.AddPart(PartType::HandLeft, SuperAttackType::Tor), 1);
    c.AddElement(c.AddPart(PartType::Head, SuperAttackType::Flash), 2);
  }
  void LoadWithExperience(int experience) {
    // The count has to be stored before Load, which is where the model reads it.
    Settings::WriteInt(PlayerModel::kExperienceKey, experience);
    c.model.Load();
  }
  tools::EngineHost engine;
  test::Catalogue c;
};

TEST_F(PlayerModelTest, OpenCountAndProgressFollowTheExperience) {
  BuildNine();
  struct Case {
    int experience;
    int open;
    int next;  // -1: none
    float progress0, progress1;
  };
  // Element 8 needs 2 after the 8th: with 2 points it is half way after one more.
  const Case cases[] = {{0, 6, 6, 0.0f, 1.0f}, {1, 7, 7, 0.0f, 1.0f}, {2, 8, 8, 0.0f, 0.5f}, {3, 8, 8, 0.5f, 1.0f},
                        {4, 9, -1, 0.0f, 0.0f}, {50, 9, -1, 0.0f, 0.0f}};
  // The three paid elements cost 1, 1 and 2, so 4 points open everything. With 3 points, 2 are
  // spent on elements 6 and 7, and the remaining 1 of 2 gives a progress of 0.5.
  for (const Case& k : cases) {
    LoadWithExperience(k.experience);
    EXPECT_EQ(c.model.openElementsCount(), k.open) << k.experience;
    EXPECT_EQ(c.model.allElementsCount(), 9) << "Load builds the list afresh";
    EXPECT_EQ(c.model.GetNextOpenElement(), k.next < 0 ? nullptr : c.model.GetElement(k.next));
    EXPECT_EQ(c.model.GetLastOpenElement(), c.model.GetElement(k.open - 1));
    // The argument is a number of points added for the calculation only: it previews the progress
    // after a win without changing the model.
    EXPECT_FLOAT_EQ(c.model.GetExperienceForOpenNextElementNormalized(0), k.progress0) << k.experience;
    EXPECT_FLOAT_EQ(c.model.GetExperienceForOpenNextElementNormalized(1), k.progress1) << k.experience;
    EXPECT_EQ(c.model.isAllSkillsOpen(), k.next < 0);
    EXPECT_EQ(static_cast<int>(c.model.GetOpenElementsInstance().size()), k.open);
  }
}

TEST_F(PlayerModelTest, AddingExperienceOpensElementsOneByOne) {
  BuildNine();
  LoadWithExperience(1);
  // The result tells whether this point opened something. Starting from 1, the second point opens
  // element 7, the third leaves element 8 half paid, and the fourth opens it. After that a call
  // returns false and the count stays at 4.
  EXPECT_TRUE(c.model.AddSkillsExperience());
  EXPECT_EQ(c.model.openElementsExperience(), 2);
  EXPECT_EQ(c.model.openElementsCount(), 8);
  EXPECT_FALSE(c.model.AddSkillsExperience());
  EXPECT_FLOAT_EQ(c.model.GetExperienceForOpenNextElementNormalized(0), 0.5f);
  EXPECT_TRUE(c.model.AddSkillsExperience());
  EXPECT_TRUE(c.model.isAllSkillsOpen());
  EXPECT_FALSE(c.model.AddSkillsExperience());
  EXPECT_EQ(c.model.openElementsExperience(), 4) << "nothing is added once all are open";
  c.model.Save();
  EXPECT_EQ(Settings::ReadInt(PlayerModel::kExperienceKey), 4);
}

TEST_F(PlayerModelTest, NothingOpenWhenTheFirstRequirementIsNotMet) {
  // The first element costs 2 and the second nothing, yet with 1 point neither is open, because
  // elements open strictly in list order.
  c.AddElement(c.AddPart(PartType::Head, SuperAttackType::Hulk), 2);
  c.AddElement(c.AddPart(PartType::Body, SuperAttackType::Hulk), 0);
  LoadWithExperience(1);
  EXPECT_EQ(c.model.openElementsCount(), 0);
  EXPECT_EQ(c.model.GetLastOpenElement(), nullptr);
  EXPECT_FLOAT_EQ(c.model.GetExperienceForOpenNextElementNormalized(0), 0.5f) << "B counts as 0";
  EXPECT_EQ(c.model.GetSkillExperienceForOpen(nullptr), 0);
  EXPECT_EQ(c.model.GetSkillExperienceForOpen(-1), 0);
  // The cost is cumulative: 2 for the first element plus 0 for this one. Null and -1, which stand
  // for no element, cost nothing.
  EXPECT_EQ(c.model.GetSkillExperienceForOpen(1), 2);
  EXPECT_TRUE(c.model.AddSkillsExperience()) << "the zero requirement after it opens with it";
  EXPECT_EQ(c.model.openElementsCount(), 2);
}

TEST_F(PlayerModelTest, StoredExperienceThatIsNotACountStartsFromZero) {
  BuildNine();
  struct Case {
    const char* what;
    // A function for each case, because the cases differ in the kind of setting they write and not
    // only in its value.
    void (*store)();
    int experience;
    int warnings;
  };
  // Only "2" written as text is accepted, silently, as the number 2. The others start from 0 with
  // one warning each.
  const Case cases[] = {
      {"negative", [] { Settings::WriteInt(PlayerModel::kExperienceKey, -3); }, 0, 1},
      {"text", [] { Settings::WriteString(PlayerModel::kExperienceKey, "lots"); }, 0, 1},
      {"fraction", [] { Settings::WriteFloat(PlayerModel::kExperienceKey, 2.5f); }, 0, 1},
      {"number as text", [] { Settings::WriteString(PlayerModel::kExperienceKey, "2"); }, 2, 0},
  };
  for (const Case& k : cases) {
    k.store();
    LogCapture log;
    c.model.Load();
    EXPECT_EQ(c.model.openElementsExperience(), k.experience) << k.what;
    EXPECT_EQ(log.Count(LogLevel::Warning), k.warnings) << k.what;
  }
}

TEST_F(PlayerModelTest, ElementRecordsAreReadButNeverWritten) {
  BuildNine();
  // An empty object is accepted without a word, while text that isn't JSON costs the single
  // warning. Neither removes its element from the list, and Save leaves both records alone.
  Settings::WriteString("k6", "{}");
  Settings::WriteString("k7", "not json");
  LogCapture log;
  c.model.Load();
  EXPECT_EQ(c.model.allElementsCount(), 9);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("k7"));
  c.model.Save();
  EXPECT_FALSE(Settings::Has("k0"));
  EXPECT_EQ(Settings::ReadString("k7"), "not json");
}

TEST_F(PlayerModelTest, ElementLookups) {
  BuildNine();
  c.model.Load();
  EXPECT_EQ(c.model.GetElement("k7"), c.model.GetElement(7));
  // Keys are compared with their case, and an unknown key gives null, whereas an index past the
  // end throws.
  EXPECT_EQ(c.model.GetElement("K7"), nullptr);
  EXPECT_EQ(c.model.GetElement("missing"), nullptr);
  EXPECT_THROW(c.model.GetElement(9), std::out_of_range);
  EXPECT_EQ(c.model.GetAllElementsInstance().size(), 9u);

  std::vector<PartType> hands{PartType::HandLeft, PartType::HandRight};
  // The result keeps the order of the elements and not that of the requested types.
  auto found = PlayerModelExtension::GetElementsWithPartTypeInstance(c.model.GetAllElementsInstance(), hands);
  std::vector<Client::Players::CharacterPartModel*> expected{c.model.GetElement(2), c.model.GetElement(3),
                                                             c.model.GetElement(7)};
  EXPECT_EQ(found, expected);
  std::vector<PartType> headTwice{PartType::Head, PartType::Head};
  // Without experience only the starting outfit is open, which has one head; asking for Head twice
  // returns that head twice.
  EXPECT_EQ(PlayerModelExtension::GetElementsWithPartTypeInstance(c.model.GetOpenElementsInstance(), headTwice).size(), 2u)
      << "once per matching entry";

  auto tor = PlayerModelExtension::GetAllElementsWithSuperAttack(c.model, SuperAttackType::Tor);
  EXPECT_EQ(tor, std::vector<Client::Players::CharacterPartModel*>{c.model.GetElement(7)});
  // FindModel goes by the address of the config, and parts and elements were added in the same
  // order, so part 8 belongs to element 8.
  EXPECT_EQ(PlayerModelExtension::FindModel(c.model, c.parts[8].get()), c.model.GetElement(8));
  test::CharacterPartConfig stranger;
  EXPECT_EQ(PlayerModelExtension::FindModel(c.model, &stranger), nullptr);
}

TEST_F(PlayerModelTest, SaveKeyRepair) {
  const auto* head = c.AddPart(PartType::Head, SuperAttackType::Hulk);
  c.AddElement(head, 0, "same");
  c.AddElement(head, 0, "same");
  c.AddElement(nullptr, 0, "same");
  c.AddElement(head, 0, "unique");
  // Blanked directly, because AddElement replaces an empty key with one made from the index.
  c.model._availableParts[3]._saveKey = "";
  LogCapture log;
  // The first "same" keeps its key. The two repeats and the blank one get new keys, made from the
  // name of the part or from "SaveKey" where there is no part, and the return value counts them.
  EXPECT_EQ(c.model.RepairSaveKeys(), 3);
  const auto& parts = c.model._availableParts;
  EXPECT_EQ(parts[0].saveKey(), "same");
  EXPECT_TRUE(test::MatchesWhole(parts[1].saveKey(), "Hulk_Head_[0-9]+")) << parts[1].saveKey();
  EXPECT_TRUE(test::MatchesWhole(parts[2].saveKey(), "SaveKey_[0-9]+")) << parts[2].saveKey();
  EXPECT_TRUE(test::MatchesWhole(parts[3].saveKey(), "Hulk_Head_[0-9]+")) << parts[3].saveKey();
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  // A second pass changes nothing, so the new keys are neither empty nor repeated.
  EXPECT_EQ(c.model.RepairSaveKeys(), 0);
}

}  // namespace
