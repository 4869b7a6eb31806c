#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/event.h"

using Vantel::Event;

namespace {

// A subscriber that records its calls and can be told to act on the event while it runs.
struct Listener {
  Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void OnRaised(int) {
    log->push_back(name);
    // A copy: the action may replace itself while it runs.
    if (std::function<void()> act = onRaised) act();
  }
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> onRaised;
};

TEST(EventTest, HandlersChangedDuringARaising) {
  struct Case {
    const char* what;
    // What the first handler does to the event, given the three listeners A, B, C.
    std::function<void(Event<int>&, std::vector<std::unique_ptr<Listener>>&)> act;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
  };
  const Case cases[] = {
      {"A removes B and frees it",
       [](Event<int>& e, auto& ls) {
         e.Remove(ls[1].get(), &Listener::OnRaised);
         ls[1].reset();
       },
       {"A", "C"},
       {"A", "C"}},
      {"A removes itself", [](Event<int>& e, auto& ls) { e.Remove(ls[0].get(), &Listener::OnRaised); }, {"A", "B", "C"},
       {"B", "C"}},
      {"A adds B again", [](Event<int>& e, auto& ls) { e.Add(ls[1].get(), &Listener::OnRaised); }, {"A", "B", "C"},
       {"A", "B", "C", "B"}},
      {"A raises again and removes C inside",
       [](Event<int>& e, auto& ls) {
         ls[0]->onRaised = nullptr;
         ls[2]->onRaised = [&e, &ls] { e.Remove(ls[2].get(), &Listener::OnRaised); };
         e.Invoke(1);
       },
       {"A", "A", "B", "C", "B"},
       {"A", "B"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (const char* name : {"A", "B", "C"}) listeners.push_back(std::make_unique<Listener>(name, &log));
    Event<int> event;
    for (auto& listener : listeners) event.Add(listener.get(), &Listener::OnRaised);
    listeners[0]->onRaised = [&] {
      listeners[0]->onRaised = nullptr;  // acts in the first raising only
      c.act(event, listeners);
    };

    event.Invoke(0);
    EXPECT_EQ(log, c.firstRaise) << c.what;
    log.clear();
    event.Invoke(0);
    EXPECT_EQ(log, c.secondRaise) << c.what;
    EXPECT_EQ(event.count(), static_cast<int>(c.secondRaise.size())) << c.what;
  }
}

TEST(EventTest, CallableHandlersAreRemovedByTheirId) {
  Event<> event;
  int calls = 0;
  Vantel::HandlerIdentity second;
  event.Add([&] {
    ++calls;
    event.Remove(second);
  });
  second = event.Add([&] { calls += 100; });
  event.Invoke();
  EXPECT_EQ(calls, 1) << "removed before its turn";
  event.Remove(second);  // already gone: nothing happens
  event.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(event.empty());
}

}  // namespace

namespace {

// A subscription keeps its handler for as long as it is kept: it ends when it goes, when it is
// given another or cancelled, and an event gone first leaves it nothing to do.
TEST(EventTest, ASubscriptionListensWhileItIsKept) {
  std::vector<std::string> log;
  Listener a("A", &log), b("B", &log);
  auto event = std::make_unique<Event<int>>();
  platform::Subscription first = event->Listen(&a, &Listener::OnRaised);
  {
    platform::Subscription second = event->Listen(&b, &Listener::OnRaised);
    event->Invoke(1);
  }
  event->Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));

  first = event->Listen([&log](int) { log.push_back("lambda"); });
  EXPECT_EQ(event->count(), 1) << "the handler it held before is gone";
  platform::Subscription moved = std::move(first);
  EXPECT_TRUE(moved);
  EXPECT_FALSE(first);
  event->Invoke(3);
  EXPECT_EQ(log.back(), "lambda");
  moved.Cancel();
  EXPECT_TRUE(event->empty());

  // Handlers added and removed by hand stay as they were beside subscriptions.
  event->Add(&a, &Listener::OnRaised);
  moved = event->Listen(&b, &Listener::OnRaised);
  event.reset();
  EXPECT_FALSE(moved);
  moved.Cancel();  // the event went first: nothing to remove, and nothing read that is gone
}

}  // namespace
