/*
 * Steps an engine frame by frame and checks the order in which components get their moments, then
 * routines, delayed calls, placement, random numbers and the data directory. Probe components
 * write their moments to one shared trace, which the fixture sets up for the length of a test.
 * Tests mostly compare the whole trace, so an extra or missing moment fails just as a wrong order
 * does. Inside a BuildScope or a scene's registered function, creation moments wait until the
 * build closes, which leaves time to set tags and fields first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/implementers.h"
#include "platform/log.h"
#include "platform/ui/ui_event.h"
#include "test_support.h"

using namespace platform;

namespace {

// Borrowed from the running fixture. While it is null, traced lines are dropped.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& line) {
  if (g_trace) g_trace->push_back(line);
}

// Records every moment it is given, under its name.
class Probe : public Component {
 public:
  explicit Probe(int priority = 0) : _priority(priority) {}
  int creationPriority() const override { return _priority; }
  std::string tag;

 protected:
  void OnCreate() override { Trace(tag + ".OnCreate"); }
  void OnTurnOn() override { Trace(tag + ".OnTurnOn"); }
  void Start() override { Trace(tag + ".Start"); }
  void Update() override { Trace(tag + ".Update"); }
  void AfterUpdate() override { Trace(tag + ".AfterUpdate"); }
  void OnTurnOff() override { Trace(tag + ".OnTurnOff"); }
  void OnTeardown() override { Trace(tag + ".OnTeardown"); }

 private:
  int _priority;
};

// The tag is set after Attach returns, so a moment that ran inside Attach would be traced without
// it. Tests that check creation moments therefore add their probes during a build.
Probe* AddProbe(SceneObject* object, const std::string& tag, int priority = 0) {
  auto* probe = object->Attach<Probe>(priority);
  probe->tag = tag;
  return probe;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(test::MemoryEngine()) { g_trace = &trace; }
  // Members are destroyed in reverse order, so the trace goes before the engine. Clearing the
  // pointer first keeps moments raised while the engine shuts down from writing to a dead vector.
  ~EngineTest() override { g_trace = nullptr; }
  Engine engine;
  std::vector<std::string> trace;
};

TEST_F(EngineTest, SceneLoadRunsCreationStepsInPriorityOrderThenStartBeforeUpdate) {
  engine.RegisterScene("S", [](Scene&) {
    SceneObject* a = CreateObject("a");
    AddProbe(a, "zero");
    AddProbe(a, "late", 1);
    SceneObject* b = CreateObject("b", a);
    AddProbe(b, "first", -10000);
    AddProbe(b, "mid", -100);
  });
  engine.OpenSceneNow("S");
  // Creation goes by priority across the whole scene, lowest first: -10000, -100, 0, 1, whichever
  // object holds the probe. Each probe turns on right after its own OnCreate, before the next one
  // is created.
  EXPECT_EQ(trace, (std::vector<std::string>{"first.OnCreate", "first.OnTurnOn", "mid.OnCreate", "mid.OnTurnOn", "zero.OnCreate",
                                             "zero.OnTurnOn", "late.OnCreate", "late.OnTurnOn"}));
  trace.clear();
  engine.Step();
  // Start keeps the priority order, but Update and AfterUpdate go by attach order, so the two
  // probes of a come before those of b. Each walk finishes before the next begins.
  EXPECT_EQ(trace, (std::vector<std::string>{"first.Start", "mid.Start", "zero.Start", "late.Start", "zero.Update",
                                             "late.Update", "first.Update", "mid.Update", "zero.AfterUpdate",
                                             "late.AfterUpdate", "first.AfterUpdate", "mid.AfterUpdate"}));
}

// What a level readies for play runs once its build has closed and its creation steps ran;
// a call that builds again runs what that build queues as it closes; outside a build, at once.
TEST_F(EngineTest, CallsAfterABuildRunOnceItsCreationStepsHaveRun) {
  Template spark("Spark", [](SceneObject& root) { AddProbe(&root, "spark"); });
  engine.RegisterScene("S", [&](Scene&) {
    AddProbe(CreateObject("a"), "a");
    AfterBuild([&] {
      Trace("after");
      Spawn(spark);
      AfterBuild([] { Trace("after again"); });
    });
    AfterBuild([] { Trace("after second"); });
  });
  engine.OpenSceneNow("S");
  // The call queued from within the first call runs before "after second": it belongs to the work
  // of the first call and does not go to the back of the queue.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.OnCreate", "a.OnTurnOn", "after", "spark.OnCreate", "spark.OnTurnOn",
                                             "after again", "after second"}));
  trace.clear();
  AfterBuild([] { Trace("now"); });
  EXPECT_EQ(trace, (std::vector<std::string>{"now"}));
}

// Listens to an event while on, and may fail as it turns on after listening.
class OnListener : public Component {
 public:
  // Borrowed. It must be set before the component first turns on, because OnTurnOn uses it without
  // a check.
  platform::ui::UiEvent<>* heard = nullptr;
  bool failOnTurnOn = false;
  int calls = 0;

 protected:
  void OnTurnOn() override {
    // Subscribing comes before the possible throw, so that a failed turn-on has a subscription to
    // give back.
    WhileOn(heard->Listen([this] { ++calls; }));
    if (failOnTurnOn) throw std::runtime_error("no screen");
  }
  void OnTurnOff() override {
    heard->Invoke();  // still heard here
  }
};

TEST_F(EngineTest, SubscriptionsMadeWhileOnEndAsTheComponentTurnsOff) {
  platform::ui::UiEvent<> event;
  OnListener* listener = nullptr;
  {
    // The build holds OnTurnOn back until the event has been assigned.
    BuildScope build;
    listener = CreateObject("listener")->Attach<OnListener>();
    listener->heard = &event;
  }
  listener->setEnabled(false);
  EXPECT_EQ(listener->calls, 1) << "OnTurnOff hears its own raising";
  EXPECT_EQ(event.listenerCount(), 0);
  event.Invoke();
  EXPECT_EQ(listener->calls, 1);

  listener->setEnabled(true);
  // Switching on what is already on must not subscribe twice: the next raising adds one call, from
  // 1 to 2, and one listener is counted.
  listener->setEnabled(true);
  event.Invoke();
  EXPECT_EQ(listener->calls, 2);
  EXPECT_EQ(event.listenerCount(), 1);

  // A failed turn-on keeps nothing it subscribed to; a destroyed component neither.
  listener->setEnabled(false);
  listener->failOnTurnOn = true;
  listener->setEnabled(true);
  EXPECT_EQ(event.listenerCount(), 0);
  listener->failOnTurnOn = false;
  // Switching off and on tries the turn-on again, so a failed turn-on does not bar later ones.
  listener->setEnabled(false);
  listener->setEnabled(true);
  EXPECT_EQ(event.listenerCount(), 1);
  Destroy(listener->sceneObject());
  engine.Step();
  EXPECT_EQ(event.listenerCount(), 0);
}

// Switches others on and off from its Update, as game code does mid-frame.
class Switcher : public Component {
 public:
  std::vector<std::pair<Component*, bool>> switches;

 protected:
  void Update() override {
    Trace("switcher.Update");
    // The list is emptied before the switches are made, so each is made once and later frames find
    // nothing to do.
    for (auto& [component, on] : std::exchange(switches, {})) component->setEnabled(on);
  }
};

TEST_F(EngineTest, ComponentsSwitchedMidFrameRunFromTheirPlaceInAttachOrder) {
  SceneObject* o = CreateObject("o");
  Probe* before = AddProbe(o, "before");
  Probe* self = AddProbe(o, "self");
  auto* switcher = o->Attach<Switcher>();
  Probe* after = AddProbe(o, "after");
  Probe* later = AddProbe(o, "later");
  engine.Step();
  before->setEnabled(false);
  later->setEnabled(false);
  // Switched on again before the switcher: not until the next frame. After it: this frame.
  // Switched off after it: not visited.
  switcher->switches = {{before, true}, {later, true}, {after, false}};
  trace.clear();
  engine.Step();
  // The component named before misses this frame's Update walk but not its AfterUpdate walk, which
  // starts only when the first has ended.
  EXPECT_EQ(trace, (std::vector<std::string>{"self.Update", "switcher.Update", "before.OnTurnOn", "later.OnTurnOn",
                                             "after.OnTurnOff", "later.Update", "before.AfterUpdate", "self.AfterUpdate",
                                             "later.AfterUpdate"}));
  trace.clear();
  // Switched off between frames, so its OnTurnOff is traced ahead of the whole frame. The
  // component named before now updates in its old place, ahead of the switcher.
  self->setEnabled(false);
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"self.OnTurnOff", "before.Update", "switcher.Update", "later.Update",
                                             "before.AfterUpdate", "later.AfterUpdate"}));
}

// Components with one of the two frame moments, or none.
class UpdateOnly : public Component {
 public:
  std::string tag;

 protected:
  void Update() override { Trace(tag + ".Update"); }
};
class AfterUpdateOnly : public Component {
 public:
  std::string tag;

 protected:
  void AfterUpdate() override { Trace(tag + ".AfterUpdate"); }
};
class Quiet : public Component {};

// Each walk visits the components that have its moment, in attach order, frame after frame
// and after they are switched off and on again.
TEST_F(EngineTest, EachFrameWalkVisitsTheComponentsWithItsMoment) {
  SceneObject* o = CreateObject("o");
  auto* a = o->Attach<UpdateOnly>();
  a->tag = "a";
  o->Attach<AfterUpdateOnly>()->tag = "b";
  o->Attach<Quiet>();
  o->Attach<UpdateOnly>()->tag = "c";
  o->Attach<AfterUpdateOnly>()->tag = "d";
  // Frames 0 and 1 run undisturbed, frame 2 follows a switch of one component and frame 3 a switch
  // of the whole object. The expected order is the same each time, so a component that comes back
  // must regain its place and not join at the end.
  for (int frame = 0; frame < 4; ++frame) {
    if (frame == 2) {
      a->setEnabled(false);
      a->setEnabled(true);
    }
    if (frame == 3) {
      o->SetOn(false);
      o->SetOn(true);
    }
    trace.clear();
    engine.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "c.Update", "b.AfterUpdate", "d.AfterUpdate"})) << frame;
  }
}

// Rests when told to; wakes the components it is given in its own Update.
class Rester : public UpdateOnly {
 public:
  void Rest(bool resting) { RestUpdate(resting); }
  std::vector<Rester*> wakes;

 protected:
  void Update() override {
    UpdateOnly::Update();
    // Waking happens in the middle of the Update walk, so whether the woken component still runs
    // this frame depends on its place relative to this one.
    for (Rester* r : wakes) r->Rest(false);
    wakes.clear();
  }
};

// A resting component is passed by until it wakes, and then has its place in attach order
// again: woken by one before it in the walk, it runs in the same frame; by one after it, from
// the next. Switching it off and on leaves it resting.
TEST_F(EngineTest, ARestingComponentSitsOutTheUpdateWalkUntilItWakes) {
  SceneObject* o = CreateObject("o");
  auto* a = o->Attach<Rester>();
  auto* b = o->Attach<Rester>();
  auto* c = o->Attach<Rester>();
  a->tag = "a";
  b->tag = "b";
  c->tag = "c";
  engine.Step();
  b->Rest(true);
  c->Rest(true);
  trace.clear();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Update"}));
  o->SetOn(false);
  o->SetOn(true);
  trace.clear();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Update"})) << "still resting after a switch";
  a->wakes = {b};
  trace.clear();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "b.Update"}));
  b->wakes = {a};
  a->Rest(true);
  trace.clear();
  engine.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"b.Update"}));
  trace.clear();
  engine.Step();
  // The component c was never woken, so it is in none of the traces since it was put to rest.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "b.Update"}));
}

// An interface that is not a component's first base: a look-up must land on its part.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual int heard() const = 0;
};
class Hears : public Component, public Listener {
 public:
  int heard() const override { return 7; }
};
class Deaf : public Component {};

TEST_F(EngineTest, LookUpsByInterfaceFindTheRightComponentEveryTime) {
  SceneObject* o = CreateObject("o");
  o->Attach<Deaf>();
  auto* hears = o->Attach<Hears>();
  SceneObject* none = CreateObject("none");
  none->Attach<Deaf>();
  for (int pass = 0; pass < 2; ++pass) {  // the second is answered from memory
    Listener* found = o->Get<Listener>();
    // Converting to Listener* moves the address past the Component base. A remembered look-up that
    // kept the plain component address would fail here.
    ASSERT_EQ(found, static_cast<Listener*>(hears)) << pass;
    EXPECT_EQ(found->heard(), 7);
    // A miss has to be remembered per kind of object content too: this object holds only a Deaf,
    // and the hit on the other object must not answer for it.
    EXPECT_EQ(none->Get<Listener>(), nullptr) << pass;
    EXPECT_EQ(o->Get<Hears>(), hears) << pass;
  }
}

// The implementers kept for an object follow its components: one added, one gone, and one
// gone with another kind in its place (as many components as before) are all seen at the next
// look.
TEST_F(EngineTest, ImplementersOfAnInterfaceFollowTheObjectsComponents) {
  SceneObject* o = CreateObject("o");
  auto* first = o->Attach<Hears>();
  o->Attach<Deaf>();
  Implementers<Listener> listeners;
  // Calls through the interface pointer as well as collecting the component, so a wrong pointer
  // shows even where the component is right.
  auto found = [&] {
    std::vector<Component*> components;
    for (const auto& f : listeners.Of(*o)) {
      EXPECT_EQ(f.as->heard(), 7);
      components.push_back(f.component);
    }
    return components;
  };
  EXPECT_EQ(found(), (std::vector<Component*>{first}));
  EXPECT_EQ(found(), (std::vector<Component*>{first})) << "from memory";
  auto* second = o->Attach<Hears>();
  EXPECT_EQ(found(), (std::vector<Component*>{first, second}));
  Destroy(first);
  engine.Step();
  EXPECT_EQ(found(), (std::vector<Component*>{second}));
  Destroy(second);
  engine.Step();
  // The last look saw two components, a Deaf and the second Hears. There are two again now, both
  // Deaf, with no look in between, so a memory checked by the number of components alone would
  // still report the listener.
  o->Attach<Deaf>();
  EXPECT_TRUE(found().empty()) << "another component where the listener was";
  auto* third = o->Attach<Hears>();
  EXPECT_EQ(found(), (std::vector<Component*>{third}));
  // One Implementers object serves several scene objects, and what it keeps for one must not be
  // returned for another.
  SceneObject* other = CreateObject("other");
  EXPECT_TRUE(listeners.Of(*other).empty());
}

TEST_F(EngineTest, ComponentsOfInactiveObjectsAwakeWhenFirstActivated) {
  SceneObject* holder;
  {
    BuildScope build;
    holder = CreateObject("holder");
    // Off before the build closes, so closing it runs no creation moments; they wait for the first
    // switch on.
    holder->SetOn(false);
    AddProbe(holder, "sleeper");
  }
  EXPECT_TRUE(trace.empty());
  holder->SetOn(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"sleeper.OnCreate", "sleeper.OnTurnOn"}));
  trace.clear();
  holder->SetOn(false);
  holder->SetOn(true);
  // OnCreate is not repeated: it runs once, at the first activation, and later switches give only
  // OnTurnOff and OnTurnOn.
  EXPECT_EQ(trace, (std::vector<std::string>{"sleeper.OnTurnOff", "sleeper.OnTurnOn"}));
}

// Fails in the moment named by `failIn`, the way a component with a missing link does.
class Fragile : public Probe {
 public:
  std::string failIn;

 protected:
  void OnCreate() override {
    // The base call comes first, so the moment is in the trace even when it then fails.
    Probe::OnCreate();
    if (failIn == "OnCreate") throw std::runtime_error("no link");
  }
  void OnTurnOn() override {
    Probe::OnTurnOn();
    if (failIn == "OnTurnOn") throw std::runtime_error("no link");
  }
};

TEST_F(EngineTest, AComponentWhoseCreationOrEnableFailsGetsNoFurtherMoments) {
  LogCapture log;
  std::vector<Fragile*> fragile;
  {
    BuildScope build;
    for (const char* moment : {"OnCreate", "OnTurnOn"}) {
      // The name of the failing moment also serves as object name and tag, so "OnTurnOn.OnCreate"
      // in the trace means that the component due to fail in OnTurnOn was given its OnCreate.
      auto* f = CreateObject(moment)->Attach<Fragile>();
      f->tag = moment;
      f->failIn = moment;
      fragile.push_back(f);
    }
  }
  engine.RunFrames(2);
  fragile[0]->sceneObject()->SetOn(false);
  fragile[0]->sceneObject()->SetOn(true);
  Destroy(fragile[0]->sceneObject());
  engine.Step();
  // Neither component gets a Start or an Update in the two frames, and switching the first object
  // off and on adds nothing. A component whose OnCreate failed is still given OnTeardown when it
  // is destroyed.
  EXPECT_EQ(trace, (std::vector<std::string>{"OnCreate.OnCreate", "OnTurnOn.OnCreate", "OnTurnOn.OnTurnOn", "OnCreate.OnTeardown"}));
  EXPECT_TRUE(log.Contains("Fragile.OnCreate failed: no link"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(EngineTest, SceneLoadHappensAtEndOfFrameAndKeepsSurvivors) {
  engine.RegisterScene("A", [](Scene&) {
    AddProbe(CreateObject("stays"), "stays");
    AddProbe(CreateObject("goes"), "goes");
  });
  engine.RegisterScene("B", [](Scene&) { AddProbe(CreateObject("fresh"), "fresh"); });
  engine.OpenSceneNow("A");
  // Moves the object out of the scene about to be replaced; afterwards it is found in the
  // persistent scene.
  KeepAcrossScenes(engine.activeScene()->Find("stays"));
  Ref<SceneObject> goes(engine.activeScene()->Find("goes"));
  engine.Step();
  trace.clear();

  engine.OpenScene("B");
  EXPECT_TRUE(goes) << "the load waits for the end of the frame";
  engine.Step();
  EXPECT_FALSE(goes);
  EXPECT_EQ(engine.activeScene()->name(), "B");
  EXPECT_NE(engine.persistentScene().Find("stays"), nullptr);
  // Gives the index of the first match, or the trace's size if there is none, so "goes.OnTeardown"
  // must really be there to come before "fresh.OnCreate".
  auto at = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line) - trace.begin(); };
  EXPECT_LT(at("goes.AfterUpdate"), at("goes.OnTeardown"));
  EXPECT_LT(at("goes.OnTeardown"), at("fresh.OnCreate"));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "stays.OnTeardown"), 0);
}

TEST_F(EngineTest, DestroyIsDeferredAndWeakHandlesReadNullAfterwards) {
  SceneObject* object = CreateObject("temp");
  AddProbe(object, "temp");
  SceneObject* child = CreateObject("child", object);
  // Only the parent is destroyed below; the handle on the child shows that children go with it.
  Ref<SceneObject> childRef(child);
  Destroy(object);
  EXPECT_TRUE(childRef);
  engine.Step();
  EXPECT_FALSE(childRef);

  SceneObject* later = CreateObject("later");
  Ref<SceneObject> laterRef(later);
  // Half a second is 30 frames of 1/60 s: the object is still there after 29 and gone after one
  // more.
  Destroy(later, 0.5f);
  engine.RunFrames(29);
  EXPECT_TRUE(laterRef);
  engine.RunFrames(1);
  EXPECT_FALSE(laterRef);
}

class Runner : public Component {};

// The routine keeps only the pointer, so the value it points to must outlive the wait.
Routine WaitThenMark(float seconds, int64_t* resumedAt) {
  co_await Wait::Seconds(seconds);
  *resumedAt = Engine::Current().clock().frameCount;
}

// Notes the frame before each wait, so the first entry is made as soon as the routine starts.
Routine CountFrames(int frames, std::vector<int64_t>* seen) {
  for (int i = 0; i < frames; ++i) {
    seen->push_back(Engine::Current().clock().frameCount);
    co_await Wait::NextFrame();
  }
}

Routine Outer(std::vector<std::string>* steps) {
  steps->push_back("outer begins");
  co_await [](std::vector<std::string>* s) -> Routine {
    s->push_back("inner begins");
    co_await Wait::NextFrame();
    s->push_back("inner ends");
  }(steps);
  steps->push_back("outer goes on");
}

TEST_F(EngineTest, RoutinesWaitGameSecondsAtTheFixedStep) {
  auto* runner = CreateObject("runner")->Attach<Runner>();
  engine.Step();  // frame 1 ends at 1/60 s
  int64_t resumedAt = -1;
  runner->StartRoutine(WaitThenMark(1.0f, &resumedAt));
  engine.RunFrames(59);
  EXPECT_EQ(resumedAt, -1);
  engine.Step();
  // The wait began at the end of frame 1, and one second is 60 frames, so it ends in frame 61. The
  // 59 frames before this step reach only frame 60.
  EXPECT_EQ(resumedAt, 61);

  // A wait of no number of seconds (0 / 0 upstream) is one frame, not forever.
  runner->StartRoutine(WaitThenMark(std::nanf(""), &resumedAt));
  engine.Step();
  EXPECT_EQ(resumedAt, 62);
}

TEST_F(EngineTest, RoutinesNestAndAwaitEachOther) {
  auto* runner = CreateObject("runner")->Attach<Runner>();
  std::vector<std::string> steps;
  RoutineHandle outer = runner->StartRoutine(Outer(&steps));
  // StartRoutine runs the body up to its first wait before it returns, and goes into the nested
  // routine on the way.
  EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "inner begins"}));
  std::vector<int64_t> frames;
  bool waited = false;
  // The lambda captures nothing and takes its state as arguments. A coroutine keeps copies of its
  // parameters, whereas captures live in the lambda object, a temporary that is gone after this
  // statement while the routine still runs.
  runner->StartRoutine([](RoutineHandle other, bool* done) -> Routine {
    co_await other;
    *done = true;
  }(outer, &waited));
  engine.Step();
  EXPECT_EQ(steps.back(), "outer goes on");
  EXPECT_TRUE(outer.done());
  engine.Step();
  EXPECT_TRUE(waited);
  runner->StartRoutine(CountFrames(3, &frames));
  engine.RunFrames(3);
  // Two frames have run when counting starts, so 2 is noted at once and 3 and 4 in the next two
  // steps. The third step only ends the loop.
  EXPECT_EQ(frames, (std::vector<int64_t>{2, 3, 4}));
}

TEST_F(EngineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  SceneObject* object = CreateObject("runner");
  auto* runner = object->Attach<Runner>();
  std::vector<int64_t> frames;
  RoutineHandle handle = runner->StartRoutine(CountFrames(100, &frames));
  engine.RunFrames(2);
  object->SetOn(false);
  // Deactivation ends the routine at once, with no frame needed in between.
  EXPECT_TRUE(handle.done());
  engine.RunFrames(2);
  // One entry from the start and one from each of the first two frames; the two frames after the
  // switch add none.
  EXPECT_EQ(frames.size(), 3u);

  object->SetOn(true);
  handle = runner->StartRoutine(CountFrames(100, &frames));
  Destroy(object);
  engine.RunFrames(2);
  EXPECT_TRUE(handle.done());
}

TEST_F(EngineTest, DelayedCallsRunAfterTheirDelayUnlessCancelled) {
  auto* runner = CreateObject("runner")->Attach<Runner>();
  int calls = 0;
  runner->CallLater("Count", 0.5f, [&] { ++calls; });
  // Adds 100 so that a cancelled call that ran anyway could not pass for the counted one. It would
  // be due long before the check after 29 frames.
  runner->CallLater("Cancelled", 0.1f, [&] { calls += 100; });
  runner->CancelCallLater("Cancelled");
  EXPECT_TRUE(runner->IsCallPending("Count"));
  engine.RunFrames(29);
  EXPECT_EQ(calls, 0);
  engine.RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(runner->IsCallPending("Count"));
}

TEST_F(EngineTest, ADelayedCallThatFailsAfterTakingItsOwnerDownIsLogged) {
  engine.RegisterScene("Next", [](Scene&) { CreateObject("next"); });
  auto* runner = CreateObject("runner")->Attach<Runner>();
  // Captures the fixture and not the runner, because opening the scene takes the runner down while
  // its own call is still running. The failure must then be logged under the call's name without
  // the help of its owner.
  runner->CallLater("Leave", 0.0f, [this] {
    engine.OpenSceneNow("Next");
    throw std::runtime_error("after the load");
  });
  LogCapture log;
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("Invoke(Leave) failed: after the load"));
  EXPECT_NE(engine.activeScene()->Find("next"), nullptr);
}

TEST_F(EngineTest, PlacementConvertsBetweenLocalAndWorld) {
  SceneObject* parent = CreateObject("parent");
  parent->setLocalPosition({1, 2, 3});
  parent->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  parent->setLocalScale(glm::vec3(2.0f));
  SceneObject* child = CreateObject("child", parent);
  child->setLocalPosition({0, 0, 1});
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by (1, 2,
  // 3), which gives (3, 2, 3).
  glm::vec3 world = child->position();
  EXPECT_NEAR(world.x, 3.0f, 1e-5f);  // +z turned by 90 degrees about y is +x, times 2
  EXPECT_NEAR(world.z, 3.0f, 1e-5f);
  glm::vec3 back = parent->WorldToLocalPoint(world);
  EXPECT_NEAR(back.z, 1.0f, 1e-5f);
  // Without a second argument, SetParent keeps the world placement, so the local one has to change
  // to make up for the lost parent.
  child->SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child->position(), world), 0.0f, 1e-5f);
  EXPECT_EQ(engine.activeScene()->Find("parent/child"), nullptr);
}

TEST(RandomSourceTest, SameSeedSameSequenceAndValuesInRange) {
  RandomSource a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    float v = a.Value();
    EXPECT_EQ(v, b.Value());
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    int r = a.Range(-2, 3);
    // The result is dropped, but the draw is needed: both sources must make the same calls in the
    // same order or the next Value would differ. The same goes for InsideUnitCircle below.
    b.Range(-2, 3);
    EXPECT_GE(r, -2);
    EXPECT_LT(r, 3);
    EXPECT_LE(glm::length(a.InsideUnitCircle()), 1.0f);
    b.InsideUnitCircle();
  }
  // An empty range gives its lower bound. Otherwise the upper bound is left out, so Range(-2, 3)
  // gives -2 to 2.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace

// The per-user data directory is named by the game's configuration, not by the engine.
TEST(EngineDataDirTest, NamedByTheConfiguredMakerAndApplication) {
  test::TempDir home;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may make the pointer from getenv invalid. After that, old only
  // tells whether the variable was set at all.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  {
    EngineConfig config;
    config.organisation = "Maker";
    config.application = "SomeGame";
    Engine engine(config);
    // The empty last part gives the expected path a trailing separator, so the engine's directory
    // must end in one too.
    EXPECT_EQ(std::filesystem::path(engine.dataDir()).lexically_normal(),
              (home.path() / "Maker" / "SomeGame" / "").lexically_normal());
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "Maker" / "SomeGame"));
  }
  // A variable that was not set is removed again, since an empty value is not the same as none.
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
