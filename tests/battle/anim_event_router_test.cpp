/*
 * Tests how a strike or root motion that reaches the router on a fighter's model travels on to
 * listeners, waiters and the fighter's root. The fixture builds a root with a model below it and
 * points the router at the root. Listeners and the root's handler append to one shared trace, so
 * comparing that list checks who was called and in which order. The last test sends the strike
 * through a real animation clip instead of calling the router directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fighters/anim_event_router.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "test_support.h"

using namespace platform;
using Client::Characters::AnimEventRouter;

namespace {

// Points at the running fixture's trace and is null between tests. Listener and RootHandler write
// through it unchecked, so they may be called only while a fixture exists.
std::vector<std::string>* g_trace = nullptr;

// A fighter root's handlers for what the router forwards.
class RootHandler : public Component, public IRootMotionListener {
 public:
  glm::vec3 moved{0.0f};
  void OnRootMotion(const glm::vec3& deltaPosition, const glm::quat&) override { moved += deltaPosition; }

 protected:
  bool OnMessage(std::string_view message) override {
    // The frame number in the entry lets a test tell a message delivered at once from one that
    // arrives a frame later.
    g_trace->push_back("root " + std::string(message) + " frame " + std::to_string(GameTime::frame()));
    return true;
  }
};

struct Listener {
  std::string name;
  void OnAttack() { g_trace->push_back(name); }
};

class AnimEventRouterTest : public ::testing::Test {
 protected:
  AnimEventRouterTest() : engine(test::MemoryEngine()) {
    g_trace = &trace;
    root = CreateObject("Hero");
    model = CreateObject("Model", root);
    router = model->Attach<AnimEventRouter>();
    router->_receiveObject = root;
  }
  ~AnimEventRouterTest() override { g_trace = nullptr; }

  tools::EngineHost engine;
  std::vector<std::string> trace;
  SceneObject* root;
  SceneObject* model;
  AnimEventRouter* router;
};

TEST_F(AnimEventRouterTest, TheStrikeReachesListenersInOrderThenTheRootAndNothingFailsWithoutHandlers) {
  Listener first{"first"}, second{"second"};
  router->onAnimAttack.Add(&first, &Listener::OnAttack);
  router->onAnimAttack.Add(&second, &Listener::OnAttack);

  LogCapture log;
  router->OnAnimAttack();  // no handler on the root yet
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(log.lines().empty());

  trace.clear();
  root->Attach<RootHandler>();
  model->Notify("OnAnimAttack");  // as the animator delivers a clip event
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "root OnAnimAttack frame 0"}));

  // A router wrongly pointed at its own object does not send the event round forever.
  router->_receiveObject = model;
  trace.clear();
  router->OnAnimAttack();
  // Each listener is called once and adds one entry; the root adds none, since it is no longer the
  // receiver.
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(AnimEventRouterTest, AWaiterSeesOnlyStrikesAfterItWasMadeAndUnsubscribesWhenDropped) {
  // This strike comes before the waiter exists and must not count for it.
  router->OnAnimAttack();
  auto waiter = router->CreateEventWaiter();
  EXPECT_FALSE(waiter->triggered());
  EXPECT_EQ(router->onAnimAttack.count(), 1);
  router->OnAnimAttack();
  EXPECT_TRUE(waiter->triggered());

  waiter.reset();
  // The waiter's subscription is the only one on this event, so the count shows directly that
  // dropping the waiter removed it.
  EXPECT_EQ(router->onAnimAttack.count(), 0);

  // A waiter that outlives its router is dropped safely.
  auto late = router->CreateEventWaiter();
  engine.Destroy(model);
  engine.Step();
  late.reset();
}

TEST_F(AnimEventRouterTest, RootMotionIsForwardedToTheRootWhichDecidesWhatMoves) {
  auto* handler = root->Attach<RootHandler>();
  router->OnRootMotion(glm::vec3(0, 0, 0.5f), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(handler->moved, glm::vec3(0, 0, 0.5f));
  // The handler only sums the motion, so both objects staying at the origin shows that the router
  // moves nothing by itself.
  EXPECT_EQ(root->position(), glm::vec3(0.0f));
  EXPECT_EQ(model->position(), glm::vec3(0.0f));
}

TEST_F(AnimEventRouterTest, AClipEventReachesWaitersBeforeTheFighterInTheSameFrame) {
  root->Attach<RootHandler>();
  auto clip = std::make_shared<AnimationClip>("Attack0", 1.0f, false);
  // At 60 frames a second the middle of this one-second clip falls on frame 30, which is why the
  // waiter is still untriggered after 29 frames.
  clip->AddEvent(0.5f, "OnAnimAttack");
  clip->AddRootPositionKey(0.0f, glm::vec3(0));
  clip->AddRootPositionKey(1.0f, glm::vec3(0, 0, 1));
  auto controller = std::make_shared<AnimationController>("Fighter");
  controller->AddState("Attack0", clip);
  auto* animator = model->Attach<Animator>();
  animator->setController(controller);
  animator->followRootMotion = true;

  auto waiter = router->CreateEventWaiter();
  Listener listener{"listener"};
  router->onAnimAttack.Add(&listener, &Listener::OnAttack);
  engine.RunFrames(29);
  EXPECT_FALSE(waiter->triggered());
  engine.Step();
  EXPECT_TRUE(waiter->triggered());
  EXPECT_EQ(trace, (std::vector<std::string>{"listener", "root OnAnimAttack frame 30"}));
  // Half of the clip's one unit of root motion has been played by the strike, and it arrived
  // through the router.
  EXPECT_NEAR(root->Get<RootHandler>()->moved.z, 0.5f, 1e-4f);
}

}  // namespace
