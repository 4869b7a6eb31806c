/*
 * Plays scripted presses, moves and releases through a real pointer router and checks which
 * objects hear about them, and in which order. Input is queued for coming frames in window pixels,
 * and nothing is delivered until the engine runs those frames. One fixture records the raw events
 * of a card and a drop zone as text; the other counts the clicks of three buttons. Traces and
 * counts build up within a test, so later expectations include the earlier taps unless the trace
 * is cleared. Direct hit tests take interface points, whose y goes up, instead of window points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_group.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_scene.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Writes every pointer event it gets into a shared trace.
class Recorder : public Component,
                 public PressListener,
                 public ReleaseListener,
                 public TapListener,
                 public DragStartListener,
                 public DragMoveListener,
                 public DragEndListener,
                 public DropListener {
 public:
  // The trace is borrowed and shared, so several recorders write into one list and the order
  // between objects can be checked too.
  explicit Recorder(std::vector<std::string>* trace) : _trace(trace) {}
  void OnPress(PointerEvent&) override { Write("down"); }
  void OnRelease(PointerEvent&) override { Write("up"); }
  void OnTap(PointerEvent&) override { Write("click"); }
  void OnDragStart(PointerEvent&) override { Write("beginDrag"); }
  void OnDragMove(PointerEvent& e) override {
    // Deltas are cut to whole numbers to keep the expected text simple.
    Write("drag " + std::to_string(int(e.delta.x)) + "," + std::to_string(int(e.delta.y)));
  }
  void OnDragEnd(PointerEvent&) override { Write("endDrag"); }
  void OnDropHere(PointerEvent& e) override { Write("drop from " + e.draggedObject->name()); }

 private:
  void Write(const std::string& what) { _trace->push_back(sceneObject()->name() + "." + what); }
  std::vector<std::string>* _trace;
};

using Trace = std::vector<std::string>;

// A card on the left and a drop zone on the right, at 540×960 (one canvas unit is half a pixel).
class DragFixture : public ::testing::Test {
 protected:
  // The two centres are 500 canvas units apart, which is 250 pixels, and each rectangle is 150 by
  // 200 pixels. A move of 250 to the right therefore goes from the middle of the card to the
  // middle of the zone.
  DragFixture() : scene({540, 960}) {
    card = scene.AddRect("Card", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-250, 0}, {300, 400}});
    zone = scene.AddRect("Zone", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {250, 0}, {300, 400}});
    for (SceneObject* o : {card, zone}) {
      o->Attach<Graphic>();
      o->Attach<Recorder>(&trace);
    }
    scene.engine.RunFrames(2);
  }
  test::UiTestScene scene;
  SceneObject* card;
  SceneObject* zone;
  Trace trace;
};

struct PointerStep {
  enum Kind { Press, Move, Release } kind;
  glm::vec2 offset;  // window pixels from the card's centre
};

struct DragCase {
  const char* name;
  std::vector<PointerStep> steps;
  Trace expected;
  bool oneFrame = false;  // every step within one long frame, else a frame each
};

// Deltas count from the pointer's last position, not from the press: after a small move to (4, 0),
// the one to (30, -10) starts the drag and reports 26,10, with y flipped. A release that also
// moves the pointer reports that movement as a drag before the up event, so going from (250, -10)
// to (250, 0) gives 0,-10. Steps sharing one frame are merged into a single drag of the whole
// distance. A drop comes after the up event and before the end of the drag.
TEST_F(DragFixture, PointerSequencesGiveTheEventsInOrderWithScreenDeltas) {
  // The zone's centre is 250 window pixels right of the card's; window y down is interface y up.
  const DragCase cases[] = {
      {"tap", {{PointerStep::Press, {0, 0}}, {PointerStep::Release, {0, 0}}}, {"Card.down", "Card.up", "Card.click"}},
      {"wiggle below the threshold",
       {{PointerStep::Press, {0, 0}}, {PointerStep::Move, {4, 3}}, {PointerStep::Move, {-5, 0}},
        {PointerStep::Release, {-5, 0}}},
       {"Card.down", "Card.up", "Card.click"}},
      {"drag onto the zone",
       {{PointerStep::Press, {0, 0}}, {PointerStep::Move, {4, 0}}, {PointerStep::Move, {30, -10}},
        {PointerStep::Move, {250, -10}}, {PointerStep::Release, {250, 0}}},
       {"Card.down", "Card.beginDrag", "Card.drag 26,10", "Card.drag 220,0", "Card.drag 0,-10", "Card.up",
        "Zone.drop from Card", "Card.endDrag"}},
      {"drag into empty space",
       {{PointerStep::Press, {0, 0}}, {PointerStep::Move, {0, 200}}, {PointerStep::Release, {0, 200}}},
       {"Card.down", "Card.beginDrag", "Card.drag 0,-200", "Card.up", "Card.endDrag"}},
      {"release far away with no move between",
       {{PointerStep::Press, {0, 0}}, {PointerStep::Release, {250, 0}}},
       {"Card.down", "Card.beginDrag", "Card.drag 250,0", "Card.up", "Zone.drop from Card", "Card.endDrag"}},
      {"press on nothing, release on the card", {{PointerStep::Press, {0, 300}}, {PointerStep::Release, {0, 0}}}, {}},
      {"drag onto the zone within one frame",
       {{PointerStep::Press, {0, 0}}, {PointerStep::Move, {30, -10}}, {PointerStep::Release, {250, 0}}},
       {"Card.down", "Card.beginDrag", "Card.drag 250,0", "Card.up", "Zone.drop from Card", "Card.endDrag"},
       true},
  };
  glm::vec2 origin = scene.WindowPointOf(card);
  for (const DragCase& c : cases) {
    // The cases share one fixture, so each must start from an empty trace.
    trace.clear();
    int64_t frame = scene.nextFrame();
    for (const PointerStep& step : c.steps) {
      glm::vec2 at = origin + step.offset;
      if (step.kind == PointerStep::Press) scene.input().PressAt(frame, at);
      if (step.kind == PointerStep::Move) scene.input().MoveAt(frame, at);
      if (step.kind == PointerStep::Release) scene.input().ReleaseAt(frame, at);
      // For a case within one frame the number stays put, so all its steps are queued for the same
      // frame.
      if (!c.oneFrame) ++frame;
    }
    // One frame more than the steps, so that the last release is also handled before the trace is
    // compared.
    scene.engine.RunFrames(static_cast<int>(c.steps.size()) + 1);
    EXPECT_EQ(trace, c.expected) << c.name;
  }
}

TEST_F(DragFixture, DropZoneIsFoundUnderTheDraggedPointer) {
  glm::vec2 origin = scene.WindowPointOf(card);
  int64_t frame = scene.nextFrame();
  scene.input().PressAt(frame, origin);
  scene.input().MoveAt(frame + 1, origin + glm::vec2(250, 0));
  scene.engine.RunFrames(2);
  // A reference to the router's own pointer state, read here while the press is still held.
  const PointerEvent& data = scene.router->pointerData();
  ASSERT_TRUE(data.dragging);
  EXPECT_EQ(data.draggedObject, card);
  std::vector<PointerHit> hits;
  scene.router->HitTestAll(data.position, hits);
  // The recorder only logs and never moves its object, so the card is still at its old place and
  // the zone is the single hit.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object, zone);
}

TEST_F(DragFixture, SwitchedOffPointerRouterDeliversNothing) {
  glm::vec2 origin = scene.WindowPointOf(card);
  scene.router->setEnabled(false);
  int64_t frame = scene.nextFrame();
  scene.input().TapAt(frame, origin);
  scene.input().PressAt(frame + 3, origin);
  scene.input().MoveAt(frame + 4, origin + glm::vec2(250, 0));
  scene.input().ReleaseAt(frame + 5, origin + glm::vec2(250, 0));
  scene.engine.RunFrames(7);
  EXPECT_TRUE(trace.empty());
  // A router that is switched off is no longer offered as the current one.
  EXPECT_EQ(PointerRouter::current(), nullptr);

  // Switched off in the middle of a drag: the rest of that press is forgotten.
  scene.router->setEnabled(true);
  frame = scene.nextFrame();
  scene.input().PressAt(frame, origin);
  scene.input().MoveAt(frame + 1, origin + glm::vec2(40, 0));
  scene.engine.RunFrames(2);
  scene.router->setEnabled(false);
  scene.input().MoveAt(frame + 2, origin + glm::vec2(250, 0));
  scene.input().ReleaseAt(frame + 3, origin + glm::vec2(250, 0));
  scene.engine.RunFrames(2);
  scene.router->setEnabled(true);
  // Frames up to frame + 3 have run by now. Tapping at frame + 5 leaves one quiet frame after the
  // router is switched on again.
  scene.input().TapAt(frame + 5, origin);
  scene.engine.RunFrames(3);
  // The last drag entry is followed directly by the down of the new tap. The interrupted press
  // gets neither an up nor an end of drag, and it does not turn the later tap into a drag.
  EXPECT_EQ(trace, (Trace{"Card.down", "Card.beginDrag", "Card.drag 40,0", "Card.down", "Card.up", "Card.click"}));
}

// More handlers on one object, and listeners on one button, than a tap keeps on the stack.
TEST_F(DragFixture, ATapReachesEveryHandlerAndEveryListenerAsItStarted) {
  // With the one from the fixture this makes ten recorders on the card, which is the count
  // expected for both down and click.
  for (int i = 0; i < 9; ++i) card->Attach<Recorder>(&trace);
  auto* button = card->Attach<Button>();
  int calls = 0, late = 0;
  int dropped = 0;
  // The token is what the second listener uses to remove this one while the click is being sent
  // out.
  int token = button->onClick.Subscribe([&] { ++dropped; });
  button->onClick.Subscribe([&] {
    ++calls;
    // Both take effect from the next click: the removed one still hears this one.
    button->onClick.Unsubscribe(token);
    if (late == 0) button->onClick.Subscribe([&] { ++late; });
  });
  for (int i = 0; i < 5; ++i) button->onClick.Subscribe([&] { ++calls; });
  scene.engine.RunFrames(1);

  scene.input().TapAt(scene.nextFrame(), scene.WindowPointOf(card));
  scene.engine.RunFrames(3);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Card.click"), 10);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Card.down"), 10);
  // One from the listener that changes the list and five from those added after it: changing the
  // list during the click skips none of them.
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(late, 0);
}

// Three buttons side by side, each counting its clicks.
class ButtonRow : public ::testing::Test {
 protected:
  // The centres are 300 canvas units apart and the buttons 250 wide, so they start with gaps of 50
  // and no tap can touch two of them.
  ButtonRow() {
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      SceneObject* o = scene.AddRect(names[i], nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {(i - 1) * 300.0f, 0}, {250, 150}});
      o->Attach<Graphic>();
      auto* button = o->Attach<Button>();
      // The index is captured by value, so each listener keeps the number of its own button after
      // the loop ends.
      button->onClick.Subscribe([this, i] { ++clicks[i]; });
      buttons.push_back(o);
    }
    scene.engine.RunFrames(2);
  }
  // Each tap gets three frames of its own before the next is queued, so the taps cannot run into
  // each other as one press.
  void TapAll() {
    for (SceneObject* b : buttons) {
      scene.input().TapAt(scene.nextFrame(), scene.WindowPointOf(b));
      scene.engine.RunFrames(3);
    }
  }
  test::UiTestScene scene;
  std::vector<SceneObject*> buttons;
  int clicks[3] = {0, 0, 0};
};

TEST_F(ButtonRow, ClickLandsOnTheFrontMostButtonOnly) {
  // B moved over the right half of A; B is the later sibling, so it is in front.
  buttons[1]->Get<RectLayout>()->anchorOffset = {-200, 0};
  scene.engine.RunFrames(1);
  // B now spans x from -325 to -75 and A from -425 to -175, so -200 lies inside both.
  glm::vec2 overlap = scene.WindowPointOfCanvas({-200, 0});
  scene.input().TapAt(scene.nextFrame(), overlap);
  scene.engine.RunFrames(3);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(clicks[1], 1);

  // A label on top of A passes the click on to A.
  SceneObject* label = scene.AddRect("Label", buttons[0], {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {60, 40}});
  label->Attach<Graphic>();
  // The label spans x from -415 to -355, clear of the moved B, so only A can receive the click.
  // The label has a graphic to be hit but no handler of its own, which is why its parent is asked.
  scene.input().TapAt(scene.nextFrame(), scene.WindowPointOf(label));
  scene.engine.RunFrames(3);
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 1);
}

// Parts of a scene that each make sure there is an event system must not make a click land twice.
TEST_F(ButtonRow, ASecondPointerRouterDoesNotClickTwice) {
  // The scene already has its own router, and with two of them each tap must still count once.
  CreatePointerRouter("SecondPointerRouter");
  scene.engine.RunFrames(1);
  TapAll();
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 1);
  EXPECT_EQ(clicks[2], 1);
}

TEST_F(ButtonRow, PressShowsThePressedLookAndNoClickWhenReleasedElsewhere) {
  auto* a = buttons[0]->Get<Button>();
  auto* look = buttons[0]->Get<Graphic>();
  int64_t frame = scene.nextFrame();
  // Only the press is queued at first, so the pressed look can be read while the pointer is still
  // down.
  scene.input().PressAt(frame, scene.WindowPointOf(buttons[0]));
  scene.engine.RunFrames(1);
  EXPECT_TRUE(a->pressed());
  // The button does not draw itself: it shows its state through the colour of the graphic on the
  // same object.
  EXPECT_EQ(look->stateColor(), a->pressedColor);
  // Buttons do not drag, so sliding off onto B and letting go is no click of either.
  scene.input().MoveAt(frame + 1, scene.WindowPointOf(buttons[1]));
  scene.input().ReleaseAt(frame + 2, scene.WindowPointOf(buttons[1]));
  scene.engine.RunFrames(3);
  EXPECT_FALSE(a->pressed());
  EXPECT_EQ(look->stateColor(), a->normalColor);
  EXPECT_EQ(clicks[0] + clicks[1], 0);

  // Switching the button off changes its colour and makes it ignore the tap that follows.
  a->setInteractable(false);
  scene.input().TapAt(scene.nextFrame(), scene.WindowPointOf(buttons[0]));
  scene.engine.RunFrames(3);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(look->stateColor(), a->disabledColor);
}

TEST_F(ButtonRow, InputGroupBlocksTheCanvasExceptControlsThatIgnoreParentGroups) {
  auto* blocker = scene.canvasObject->Attach<InputGroup>();
  // False takes everything below the group out of touch handling: such graphics are not hit at
  // all, instead of being hit and stopping the touch.
  blocker->blocksTouches = false;
  std::vector<InputGroup*> exceptions;
  for (int i : {1, 2}) {
    auto* group = buttons[i]->Attach<InputGroup>();
    // The search for a blocking group goes from the touched object outwards and ends at a group
    // with this flag, so the one on the canvas no longer counts for B and C.
    group->ignoreOuterGroups = true;
    exceptions.push_back(group);
  }
  // A label inside an exempt button still counts as that button.
  SceneObject* label = scene.AddRect("Label", buttons[2], {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}});
  label->Attach<Graphic>();
  scene.engine.RunFrames(1);

  TapAll();
  // The tap on C lands on the label at its centre. The label has no group, so it falls under the
  // one on C and stays exempt along with it.
  EXPECT_EQ((std::vector<int>{clicks[0], clicks[1], clicks[2]}), (std::vector<int>{0, 1, 1}));
  std::vector<PointerHit> hits;
  scene.router->HitTestAll(InterfacePointFromWindow(scene.WindowPointOf(buttons[0])), hits);
  EXPECT_TRUE(hits.empty());

  // Only the blocker gone: the exemptions alone change nothing.
  scene.engine.Destroy(blocker);
  scene.engine.RunFrames(1);
  TapAll();
  // Counts are totals: each button gained one click on the last round, A for the first time.
  EXPECT_EQ((std::vector<int>{clicks[0], clicks[1], clicks[2]}), (std::vector<int>{1, 2, 2}));

  // Destroys the group components only; the buttons they were attached to stay and are tapped once
  // more.
  for (InputGroup* g : exceptions) scene.engine.Destroy(g);
  scene.engine.RunFrames(1);
  TapAll();
  EXPECT_EQ((std::vector<int>{clicks[0], clicks[1], clicks[2]}), (std::vector<int>{2, 3, 3}));
}

TEST_F(ButtonRow, NestedBlockingGroupInsideAnExemptControlStillBlocks) {
  auto* blocker = scene.canvasObject->Attach<InputGroup>();
  blocker->blocksTouches = false;
  buttons[1]->Attach<InputGroup>()->ignoreOuterGroups = true;
  // Stretched over all of B and placed in front of it, so a tap on B meets the cover first.
  SceneObject* cover = scene.AddRect("Cover", buttons[1], {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  cover->Attach<Graphic>();
  // B's exemption shields only against groups further out. A group between the touched graphic and
  // B is met before the search ends there, so it still blocks the cover.
  cover->Attach<InputGroup>()->blocksTouches = false;
  scene.engine.RunFrames(1);
  // The cover takes no touches, so the touch reaches B itself.
  TapAll();
  // A and C have no exemption and stay blocked by the group on the canvas.
  EXPECT_EQ((std::vector<int>{clicks[0], clicks[1], clicks[2]}), (std::vector<int>{0, 1, 0}));
  std::vector<PointerHit> hits;
  scene.router->HitTestAll(InterfacePointFromWindow(scene.WindowPointOf(buttons[1])), hits);
  // The cover is missing from the hits altogether, not just passed over when the click is
  // delivered.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object, buttons[1]);
}

}  // namespace
