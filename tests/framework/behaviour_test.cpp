/*
 * Checks how behaviours are switched on and off, singly and by a controller that picks them by
 * state. A Probe writes each step into a shared log, so a test compares the whole order of calls
 * at once. The controller pairs each behaviour with the mask at the same index, and bit n of a
 * mask means that the behaviour is on in state n.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/example_behaviours.h"
#include "framework/flags_helper.h"
#include "framework/state_behaviour_controller.h"

using Vantel::Behaviour;
using Vantel::FlagsHelper;
using Vantel::StateBehaviourController;

namespace {

// Records its steps, and what `enabled` read while each ran.
class Probe : public Behaviour {
 public:
  Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  std::string name;
  std::vector<std::string>* log;

 protected:
  // Reading enabled() inside the step shows whether the flag changes before or after it.
  void Enter() override { log->push_back(name + ".Enter(" + (enabled() ? "on" : "off") + ")"); }
  void Exit() override { log->push_back(name + ".Exit(" + (enabled() ? "on" : "off") + ")"); }
  void Tick() override { log->push_back(name + ".Tick"); }
};

// A new behaviour is off, so the first Run and the first setEnabled(false) leave no trace. Setting
// true twice enters once, and Enter still reads off while Exit still reads on, because the flag
// changes after the step.
TEST(BehaviourTest, SwitchesRunStepsBeforeTheValueChanges) {
  std::vector<std::string> log;
  Probe probe("p", &log);
  probe.Run();
  probe.setEnabled(false);
  probe.setEnabled(true);
  probe.setEnabled(true);
  probe.Run();
  probe.setEnabled(false);
  probe.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"p.Enter(off)", "p.Tick", "p.Exit(on)"}));
}

// With _isActive false the request to enable is dropped: no Enter runs and the flag stays off.
TEST(BehaviourTest, InactiveBehaviourIsNeverSwitchedOn) {
  std::vector<std::string> log;
  Probe probe("p", &log);
  probe._isActive = false;
  probe.setEnabled(true);
  probe.Run();
  EXPECT_FALSE(probe.enabled());
  EXPECT_TRUE(log.empty());
}

TEST(BehaviourTest, FlagsHelper) {
  // The bit number wraps at 32: 5 gives 1 << 5 = 32, 32 gives bit 0, and -1 gives bit 31, the sign
  // bit.
  EXPECT_EQ(FlagsHelper::GetFlag(5), 32);
  EXPECT_EQ(FlagsHelper::GetFlag(32), 1);
  EXPECT_EQ(FlagsHelper::GetFlag(-1), static_cast<int32_t>(0x80000000u));
  EXPECT_TRUE(FlagsHelper::IsSet(0b101, FlagsHelper::GetFlag(2)));
  EXPECT_FALSE(FlagsHelper::IsSet(0b101, FlagsHelper::GetFlag(1)));
  int32_t mask = 0b101;
  // Clearing a bit that is not set must leave the mask alone; a plain toggle would turn it on.
  FlagsHelper::Unset(mask, FlagsHelper::GetFlag(1));
  EXPECT_EQ(mask, 0b101);
  FlagsHelper::Set(mask, FlagsHelper::GetFlag(1));
  EXPECT_EQ(mask, 0b111);
  FlagsHelper::Unset(mask, FlagsHelper::GetFlag(0));
  EXPECT_EQ(mask, 0b110);
}

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() {
    for (const char* name : {"A", "B", "C"}) controller._behaviours.push_back(std::make_shared<Probe>(name, &log));
    // A is on in states 0 and 1, B in 1 and 2, C in 2 only.
    controller._masks = {0b011, 0b110, 0b100};
  }
  // Declared before the controller so that it is destroyed after it; the probes keep a pointer to
  // it.
  std::vector<std::string> log;
  StateBehaviourController controller;
};

TEST_F(ControllerTest, StateChangeInterleavesExitsAndEntersInArrayOrder) {
  EXPECT_EQ(controller.currentState(), -1);
  controller.setCurrentState(0);
  log.clear();
  controller.setCurrentState(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A.Exit(on)", "B.Enter(off)", "C.Enter(off)"}));
  EXPECT_EQ(controller.currentState(), 2);
  log.clear();
  // Setting the current state again must log nothing, so only the ticks of B and C follow.
  controller.setCurrentState(2);
  controller.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"B.Tick", "C.Tick"}));
}

TEST_F(ControllerTest, MissingMaskStopsAfterTheEarlierBehaviours) {
  // One mask for three behaviours: A is entered, then the lookup for B throws. The state number is
  // stored only after the whole walk, so it stays -1 although A has already entered.
  controller._masks = {0b001};
  EXPECT_THROW(controller.setCurrentState(0), std::out_of_range);
  EXPECT_EQ(log, (std::vector<std::string>{"A.Enter(off)"}));
  EXPECT_EQ(controller.currentState(), -1);
}

TEST(StateBehaviourControllerTest, GetBehaviourFindsTheFirstOfAType) {
  StateBehaviourController controller;
  auto second = std::make_shared<Vantel::Example2Behaviour>();
  controller._behaviours = {std::make_shared<Vantel::Example1Behaviour>(), second,
                            std::make_shared<Vantel::Example2Behaviour>()};
  EXPECT_EQ(controller.GetBehaviour<Vantel::Example2Behaviour>(), second.get());
  EXPECT_EQ(controller.GetBehaviour<Vantel::Example1Behaviour>()->name, "example 1");
  EXPECT_EQ(second->name, "example 2");
  EXPECT_EQ(StateBehaviourController().GetBehaviour<Behaviour>(), nullptr);
}

}  // namespace
