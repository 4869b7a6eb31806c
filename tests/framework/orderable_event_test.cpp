/*
 * Checks an event whose handlers run by ascending order key, and within a key in the order they
 * were added. Handlers get the data by reference along with options through which one can stop the
 * raising. Removal needs both the key and the same handler identity. The last test covers the
 * events that injectors hand out by data type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/orderable_event.h"
#include "framework/shared_object.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;
using Vantel::CustomEvent::EventOptions;
using Vantel::CustomEvent::OrderableEvent;

namespace {

using IntEvent = OrderableEvent<int>;

// Its handlers keep a pointer to the recorder, so it must stay in place while they can be called.
struct Recorder {
  std::vector<std::string> calls;
  void A(int&, EventOptions&) { calls.push_back("A"); }
  void B(int&, EventOptions&) { calls.push_back("B"); }
  // Each call makes a new callable with an identity of its own, even for the same name.
  IntEvent::Action Named(std::string name, bool stop = false) {
    return [this, name, stop](int&, EventOptions& options) {
      calls.push_back(name);
      if (stop) options.needBreak = true;
    };
  }
};

int freeCalls = 0;
void FreeHandler(int&, EventOptions&) { ++freeCalls; }

TEST(OrderableEventTest, RunsByAscendingKeyThenInAddOrder) {
  Recorder r;
  IntEvent event;
  event.Add(r.Named("A"), 10);
  event.Add(r.Named("B"), -5);
  event.Add(r.Named("C"), 10);
  event.Invoke(0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "A", "C"}));
}

TEST(OrderableEventTest, NeedBreakStopsTheRestOfTheKeyAndAllLaterKeys) {
  Recorder r;
  IntEvent event;
  event.Add(r.Named("before"), -1);
  event.Add(r.Named("stopper", true), 0);
  // Shares the stopper's key but was added after it, so it is cut off too.
  event.Add(r.Named("same key"), 0);
  event.Add(r.Named("later key"), 1);
  event.Invoke(0);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"before", "stopper"}));
  r.calls.clear();
  event.Invoke(0);  // the flag does not carry over to the next raising
  EXPECT_EQ(r.calls.size(), 2u);
}

// Invoke(5) works on a copy: the first handler makes it 6, the second sees 6, and value stays 5.
// InvokeRef passes value itself, which becomes 6.
TEST(OrderableEventTest, InvokeCopiesInvokeRefShares) {
  IntEvent event;
  int seen = 0;
  event.Add([](int& data, EventOptions&) { data += 1; }, 0);
  event.Add([&seen](int& data, EventOptions&) { seen = data; }, 1);
  int value = 5;
  event.Invoke(value);
  EXPECT_EQ(seen, 6);
  EXPECT_EQ(value, 5);
  event.InvokeRef(value);
  EXPECT_EQ(value, 6);
}

TEST(OrderableEventTest, DelRemovesExactlyTheHandlerThatWasAdded) {
  Recorder first, second;
  IntEvent event;
  event.Add(IntEvent::Action::Bind(&first, &Recorder::A), 0);
  event.Add(IntEvent::Action::Bind(&second, &Recorder::A), 0);
  event.Add(IntEvent::Action::Bind(&first, &Recorder::B), 0);
  // Kept in a variable because Del recognises this callable and its copies, not another made
  // alike.
  auto lambda = first.Named("L");
  event.Add(lambda, 0);
  // Duplicates are kept as separate entries, so one Del leaves one L to run.
  event.Add(lambda, 0);
  event.Add(&FreeHandler, 0);

  event.Del(IntEvent::Action::Bind(&first, &Recorder::A), 0);  // a fresh binding of the same pair
  event.Del(lambda, 0);                                       // the same callable, once
  event.Del(&FreeHandler, 0);
  event.Del(first.Named("L"), 0);                             // an equal-looking new callable: not added
  freeCalls = 0;
  event.Invoke(0);
  // Left under key 0 are second's A, first's B and one L. Removing the unknown L raised no error,
  // because the key itself is in use.
  EXPECT_EQ(first.calls, (std::vector<std::string>{"B", "L"}));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"A"}));
  EXPECT_EQ(freeCalls, 0);
}

// A key that was never used is an error, but one whose last handler has gone still counts as used.
// Deleting from it again is harmless, and raising the event calls nothing.
TEST(OrderableEventTest, DelUnderUnknownKeyFailsAndEmptiedKeyStays) {
  Recorder r;
  IntEvent event;
  try {
    event.Del(r.Named("x"), 3);
    FAIL() << "no error for an unused key";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid order");
  }
  auto handler = r.Named("x");
  event.Add(handler, 3);
  event.Del(handler, 3);
  EXPECT_NO_THROW(event.Del(handler, 3));
  event.Invoke(0);
  EXPECT_TRUE(r.calls.empty());
}

TEST(OrderableEventTest, InjectorsHandOutOneEventPerTypeInternalAndExternal) {
  tools::EngineHost engine(test::MemoryEngine());
  auto* one = CreateObject("one")->Attach<SharedObject>();
  auto* two = CreateObject("two")->Attach<SharedObject>();
  IInjector& a = *one;
  IInjector& b = *two;
  // The same injector must return the same event each time, or handlers added through one call
  // would be missed by a raising through another.
  EXPECT_EQ(&a.GetInternalEvent<int>(), &a.GetInternalEvent<int>());
  EXPECT_NE(&a.GetInternalEvent<int>(), &b.GetInternalEvent<int>());
  // The two events have unrelated types, so their addresses can only be compared as void pointers.
  EXPECT_NE(static_cast<void*>(&a.GetInternalEvent<int>()), static_cast<void*>(&a.GetInternalEvent<float>()));
  // External events are shared between injectors, while internal ones belong to a single injector.
  EXPECT_EQ(&a.GetExternalEvent<int>(), &b.GetExternalEvent<int>());
  EXPECT_NE(&a.GetExternalEvent<int>(), &a.GetInternalEvent<int>());
}

}  // namespace
