/*
 * Checks how typed variables registered on one shared object are found again, directly or through
 * holders. The fixture makes a fresh object for each test; the test adds variables, then asks for
 * links or binds a holder and compares what both sides see. Links point at the registered variable
 * itself, so a write through one shows through the other. A named holder has to be bound after a
 * variable of its type was added, because a failed lookup throws.
 */
#include <gtest/gtest.h>

#include "framework/base_variables.h"
#include "framework/local_variables.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;
using namespace SharedObjectNs::BaseVariables;

namespace {

class SharedVariablesTest : public ::testing::Test {
 protected:
  SharedVariablesTest() : engine(test::MemoryEngine()) { injector = CreateObject("hero")->Attach<SharedObject>(); }
  tools::EngineHost engine;
  SharedObject* injector;
};

TEST_F(SharedVariablesTest, DefaultsAreEmpty) {
  EXPECT_EQ(StringVariable().value, "");
  EXPECT_EQ(IntVariable().value, 0);
  EXPECT_EQ(FloatVariable().value, 0.0f);
  EXPECT_FALSE(BoolVariable().value);
}

TEST_F(SharedVariablesTest, TwoRequestersShareOneVariable) {
  injector->AddValue("super-attack-energy-max", std::make_shared<IntVariable>(10));
  injector->AddValue("super-attack-energy", std::make_shared<IntVariable>(0));
  IntVariable* strikes = injector->GetInternalLink<IntVariable>("super-attack-energy");
  IntVariable* button = injector->GetInternalLink<IntVariable>("super-attack-energy");
  strikes->value += 3;
  EXPECT_EQ(button->value, 3);
  EXPECT_EQ(injector->GetInternalLink<IntVariable>("super-attack-energy-max")->value, 10);
}

TEST_F(SharedVariablesTest, HolderWithoutNameStaysLocal) {
  injector->AddValue("energy", std::make_shared<IntVariable>(7));
  IntLocalVariable holder;
  holder._localValue = 2;
  holder.Bind(*injector);
  EXPECT_EQ(holder.value(), 2);
  holder.setValue(5);
  EXPECT_EQ(holder._localValue, 5);
  // The lookup without a name finds the one IntVariable, still 7: the unnamed holder wrote 5 to
  // its own value only.
  EXPECT_EQ(injector->GetInternalLink<IntVariable>()->value, 7);
}

TEST_F(SharedVariablesTest, NamedHolderBindsTheFirstVariableOfItsKindWhateverTheName) {
  auto* first = injector->AddValue("a", std::make_shared<IntVariable>(1));
  auto* second = injector->AddValue("b", std::make_shared<IntVariable>(2));
  IntLocalVariable holder;
  // A name only switches the holder from its local value to a shared one. The lookup then goes by
  // type, so it yields "a" with 1, not "b" with 2.
  holder._name = "b";
  holder._localValue = 9;
  holder.Bind(*injector);
  EXPECT_EQ(holder.value(), 1);
  holder.setValue(4);
  EXPECT_EQ(first->value, 4);
  EXPECT_EQ(second->value, 2);
  EXPECT_EQ(holder._localValue, 9);
}

TEST_F(SharedVariablesTest, NamedHolderWithoutVariableOfItsKindFails) {
  injector->AddValue("speed", std::make_shared<IntVariable>(1));
  FloatLocalVariable holder;
  holder._name = "speed";
  try {
    holder.Bind(*injector);
    FAIL() << "bound to a variable of another kind";
  } catch (const std::exception& e) {
    // The name is empty in the message although the holder's is "speed", since Bind passes on the
    // type alone.
    EXPECT_STREQ(e.what(), "SharedObject.GetInternalLink(NotFoundLink, Type=FloatVariable, Name=)");
  }
}

TEST_F(SharedVariablesTest, StringHolderReadsAndWritesTheSharedString) {
  auto* idle = injector->AddValue("idle-anim", std::make_shared<StringVariable>("FightingIdle"));
  StringLocalVariable holder;
  holder._name = "idle-anim";
  holder.Bind(*injector);
  EXPECT_EQ(holder.value(), "FightingIdle");
  holder.setValue("Shuffling");
  EXPECT_EQ(idle->value, "Shuffling");
}

}  // namespace
