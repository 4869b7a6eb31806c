/*
 * Tests what the player wears: six slots, one for each part type, filled by PlayerModel::Load from
 * the text stored under DressedParts::kSaveKey or else from the starting outfit. The rule behind
 * most cases is that no slot is empty after Load, however damaged the stored text is, and that a
 * damaged one costs exactly one warning. Tests therefore write the setting first, then load, then
 * look at the slots.
 */
#include <gtest/gtest.h>

#include "model/dressed_parts.h"
#include "model/player_model.h"
#include "model_fixture.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;
using Client::Players::CharacterParameter;
using Client::Players::DressedParts;
using test::PartType;
using test::SuperAttackType;

namespace {

// The constructor only fills the list of available elements; nothing is loaded until a test calls
// c.model.Load(). That leaves room to store an outfit or add a listener beforehand.
class DressedPartsTest : public ::testing::Test {
 protected:
  // The starting outfit (Batman, health 10..15, damage 1..6), then a Hulk head (k6) and a
  // Tor body (k7).
  DressedPartsTest() : engine(test::MemoryEngine()) {
    c.AddStartingOutfit();
    c.AddElement(c.AddPart(PartType::Head, SuperAttackType::Hulk, 30, 9), 0);
    c.AddElement(c.AddPart(PartType::Body, SuperAttackType::Tor, 20, 2), 0);
  }
  DressedParts& worn() { return c.model.dressedParts(); }
  // Each slot holds an element of its own part type.
  void ExpectEverySlotFilled(const std::string& context) {
    for (int slot = 0; slot < 6; ++slot) {
      // An ASSERT in a helper leaves only the helper, so the calling test goes on after a missing
      // slot. It still guards the next line against a null pointer.
      ASSERT_NE(worn().Get(slot), nullptr) << context << " slot " << slot;
      EXPECT_EQ(static_cast<int>(worn().Get(slot)->GetPartConfig()->partType()), slot) << context;
    }
  }
  tools::EngineHost engine;
  test::Catalogue c;
};

TEST_F(DressedPartsTest, FirstRunWearsTheStartingOutfit) {
  int updates = 0;
  worn().onUpdate.Add([&] { ++updates; });
  LogCapture log;
  c.model.Load();
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(worn().Get(slot), c.model.GetElement(slot));
  // Filling the outfit reports each slot separately, so one Load of a new game gives six updates.
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(worn().GetCount(), 6);
  EXPECT_EQ(worn().GetHealthAmount(), 10 + 11 + 12 + 13 + 14 + 15);
  EXPECT_EQ(worn().GetDamageAmount(), 1 + 2 + 3 + 4 + 5 + 6);
  EXPECT_EQ(worn().GetParameter(CharacterParameter::Health), worn().GetHealthAmount());
  EXPECT_EQ(worn().GetParameter(CharacterParameter::Damage), worn().GetDamageAmount());
  // 2 is neither Health nor Damage, and such a parameter answers -1 instead of throwing.
  EXPECT_EQ(worn().GetParameter(static_cast<CharacterParameter>(2)), -1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(DressedPartsTest, SetReplacesOnlyItsOwnSlot) {
  c.model.Load();
  int health = worn().GetHealthAmount();
  int updates = 0;
  worn().onUpdate.Add([&] { ++updates; });
  // Set is given no slot: the part type of the element decides it, so a Head can only replace the
  // Head.
  worn().Set(c.model.GetElement("k6"));
  EXPECT_EQ(worn().Get(PartType::Head), c.model.GetElement("k6"));
  for (int slot = 1; slot < 6; ++slot) EXPECT_EQ(worn().Get(slot), c.model.GetElement(slot));
  // The starting head gave 10 and the Hulk head gives 30, so the total goes from 75 to 95.
  EXPECT_EQ(worn().GetHealthAmount(), health + 30 - 10);
  EXPECT_EQ(updates, 1);
}

TEST_F(DressedPartsTest, WornSuperAttackLookupGoesBySlotOrder) {
  // Needs a catalogue of its own, because the fixture's starting outfit is all Batman and this
  // test wants sets that repeat across slots.
  test::Catalogue sets;
  const SuperAttackType order[] = {SuperAttackType::Hulk, SuperAttackType::Hulk, SuperAttackType::Flash,
                                   SuperAttackType::Tor,  SuperAttackType::Tor,  SuperAttackType::Tor};
  for (int t = 0; t < 6; ++t) sets.AddElement(sets.AddPart(static_cast<PartType>(t), order[t]), 0);
  sets.model.Load();
  DressedParts& outfit = sets.model.dressedParts();
  // Tor is worn in slots 3, 4 and 5, and the lowest slot wins, which is the right hand. Hulk is in
  // slots 0 and 1, so the head is found; a set that isn't worn gives null.
  EXPECT_EQ(outfit.GetModelOrNullWithSuperAttackType(SuperAttackType::Tor), outfit.Get(PartType::HandRight));
  EXPECT_EQ(outfit.GetModelOrNullWithSuperAttackType(SuperAttackType::Hulk), outfit.Get(PartType::Head));
  EXPECT_EQ(outfit.GetModelOrNullWithSuperAttackType(SuperAttackType::Batman), nullptr);
}

TEST_F(DressedPartsTest, StoredOutfitIsRestoredWithOneDevLine) {
  Settings::WriteString(DressedParts::kSaveKey, R"({"list":["k6","k7","k2","k3","k4","k5"]})");
  LogCapture log;
  c.model.Load();
  EXPECT_EQ(worn().Get(PartType::Head), c.model.GetElement("k6"));
  EXPECT_EQ(worn().Get(PartType::Body), c.model.GetElement("k7"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_TRUE(log.Contains(R"(DressedParts.Load({"list":["k6","k7","k2","k3","k4","k5"]}))"));
  // Only the head changes, so the saved list must differ from the stored one in its first entry
  // alone: position in the list is the slot.
  worn().Set(c.model.GetElement("k0"));
  c.model.Save();
  EXPECT_EQ(Settings::ReadString(DressedParts::kSaveKey), R"({"list":["k0","k7","k2","k3","k4","k5"]})");
}

TEST_F(DressedPartsTest, BadStoredOutfitFillsEmptySlotsFromTheStartingOutfit) {
  struct Case {
    const char* what;
    const char* stored;
    const char* head;  // expected save key in the head slot
  };
  // What can be used is kept: ["k6",7] still gives the Hulk head. Text that can't be read, or a
  // head key that no element has, falls back to k0, the starting head. An extra member spoils
  // nothing but still costs the warning.
  const Case cases[] = {
      {"not JSON", "pm.part", "k0"},
      {"truncated", R"({"list":["k6","k7","k2")", "k0"},
      {"empty text", "", "k0"},
      {"not an object", R"(["k6"])", "k0"},
      {"no list", R"({"lst":["k6"]})", "k0"},
      {"list not an array", R"({"list":"k6"})", "k0"},
      {"entries not strings", R"({"list":[6,7,{"k":1},null,true,4.5]})", "k0"},
      {"some entries not strings", R"({"list":["k6",7]})", "k6"},
      {"unknown element keys", R"({"list":["gone","k7","old","k3","k4","k5"]})", "k0"},
      {"fewer than six", R"({"list":["k6"]})", "k6"},
      {"empty list", R"({"list":[]})", "k0"},
      {"unknown member", R"({"list":["k6","k1","k2","k3","k4","k5"],"extra":1})", "k6"},
      {"empty keys", R"({"list":["","","","","",""]})", "k0"},
  };
  for (const Case& k : cases) {
    Settings::WriteString(DressedParts::kSaveKey, k.stored);
    LogCapture log;
    // The same model is loaded again for each case, so this also shows that Load forgets the
    // previous outfit: k6 from one case must not survive into the next, which expects k0.
    c.model.Load();
    ExpectEverySlotFilled(k.what);
    EXPECT_EQ(worn().Get(PartType::Head)->config()->saveKey(), k.head) << k.what;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << k.what;
  }
}

TEST_F(DressedPartsTest, StoredOutfitOfTheWrongKindIsRepaired) {
  // The key holds an integer here and not text, which must be repaired like unreadable text.
  Settings::WriteInt(DressedParts::kSaveKey, 3);
  LogCapture log;
  c.model.Load();
  ExpectEverySlotFilled("int");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(DressedPartsTest, SaveBeforeLoadWritesNothing) {
  // Before Load the slots are still unfilled. Writing them would leave a record that the next
  // start would take for a stored outfit.
  worn().Save();
  EXPECT_FALSE(Settings::Has(DressedParts::kSaveKey));
}

}  // namespace
