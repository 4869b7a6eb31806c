// The slot machine that picks the fight's super attack and the progress screen after a win,
// driven headless frame by frame.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/sprite_names.h"
#include "platform/log.h"
#include "platform/render/art_kit.h"
#include "ui/reveal/reveal_screens.h"
#include "../platform/ui_test_scene.h"

namespace {

using namespace platform;
using Client::Controllers::UiChooseElementScreen;
using Client::Controllers::UiItemScreen;

// Points at the art kit's own sprites, so tests can compare icons by address and own nothing.
std::vector<const Sprite*> Emblems(int count) {
  std::vector<const Sprite*> icons;
  for (int i = 0; i < count; ++i) icons.push_back(&ArtKit::Get().Get(Client::Sprites::EmblemName(i)));
  return icons;
}

// Builds the slot machine screen and records what it reports. The slots are read by child index:
// child 1 is the highlight and child 2 holds the icon, so a change in the built order of a slot's
// children breaks these helpers.
struct SlotMachine : test::UiTestScene {
  SlotMachine() {
    screen = Client::Ui::BuildChooseElementScreen(canvasObject);
    // Even steps of 0.1 s, so every step of the highlight shows for several frames.
    screen->_speedCurve = ui::Curve::Linear(0, 0.1f, 1, 0.1f);
    engine.Step();  // screens are shown from inside a frame
  }
  SceneObject* slot(int i) const { return screen->_slotParent->child(i); }
  bool lit(int i) const { return slot(i)->child(1)->isOn(); }
  const Sprite* icon(int i) const { return slot(i)->child(2)->Get<ui::Image>()->sprite; }
  // The first slot that is both shown and highlighted, or -1 when there is none.
  int litSlot() const {
    for (int i = 0; i < screen->_slotParent->childCount(); ++i)
      if (slot(i)->isOn() && lit(i)) return i;
    return -1;
  }
  void Show(const std::vector<const Sprite*>& icons) {
    screen->Show(icons, [this](const Sprite* sprite) {
      chosen.push_back(sprite);
      // Sampled inside the callback, because only there can a test tell that the screen was
      // switched off before the choice was reported and not after it.
      hiddenWhenReported = !screen->sceneObject()->isOn();
    });
  }

  UiChooseElementScreen* screen = nullptr;
  std::vector<const Sprite*> chosen;
  bool hiddenWhenReported = false;
};

TEST(UiChooseElementScreenTest, OneIconIsHighlightedAndReportedAfterOneAndAHalfSeconds) {
  SlotMachine machine;
  auto icons = Emblems(1);
  machine.Show(icons);
  EXPECT_TRUE(machine.screen->sceneObject()->isOn());
  EXPECT_TRUE(machine.lit(0));
  EXPECT_FALSE(machine.slot(0)->child(0)->isOn());
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(machine.slot(i)->isOn());
  // 88 frames are 1.47 s, just short of the delay; the two frames that follow bring it to 90
  // frames, or 1.5 s.
  machine.engine.RunFrames(88);
  EXPECT_TRUE(machine.chosen.empty());
  machine.engine.RunFrames(2);
  EXPECT_EQ(machine.chosen, icons);
  EXPECT_TRUE(machine.hiddenWhenReported);
}

TEST(UiChooseElementScreenTest, TheHighlightCyclesOverTheShownIconsAndStopsOnTheLastStep) {
  struct Case {
    int icons;
    int cycle;  // slots the highlight runs over
  };
  // Seven icons still run over five slots, so in that case two of the emblems are never on screen.
  for (Case c : {Case{3, 3}, Case{5, 5}, Case{7, 5}}) {
    SCOPED_TRACE(c.icons);
    std::set<const Sprite*> winners;
    // Fixed seeds keep every run repeatable while still giving twelve different shuffles and step
    // counts.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SlotMachine machine;
      // Seeded before Show, so that the random draws of this spin start from a known state.
      machine.engine.random().Seed(seed);
      std::vector<const Sprite*> emblems = Emblems(c.icons);
      // Names an icon by its place in the unshuffled list, which ties the caption to the sprite
      // and not to the slot it landed in.
      machine.screen->_captionOf = [&emblems](const Sprite* icon) {
        return "set " + std::to_string(std::find(emblems.begin(), emblems.end(), icon) - emblems.begin());
      };
      std::string captionAtTheEnd;
      machine.Show(emblems);
      std::set<const Sprite*> shown;
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(machine.slot(i)->isOn(), i < c.icons) << "slot " << i;
        if (i < c.icons) shown.insert(machine.icon(i));
      }
      // Count the highlight's steps by watching it move; consecutive steps never share a slot.
      int steps = 1, last = machine.litSlot(), maxLit = last;
      // Six seconds is only a guard against a spin that never ends: 29 steps of 0.1 s take about
      // three.
      for (int frame = 0; frame < 60 * 6 && machine.chosen.empty(); ++frame) {
        machine.engine.Step();
        int now = machine.litSlot();
        // The frame that reports has also hidden the screen, so its slots must not be counted as
        // another step.
        if (!machine.chosen.empty()) break;
        captionAtTheEnd = machine.screen->_caption->text;
        if (now != last) {
          EXPECT_EQ(now, (last + 1) % c.cycle) << "left to right, wrapping";
          ++steps;
        }
        last = now;
        maxLit = std::max(maxLit, now);
      }
      ASSERT_EQ(machine.chosen.size(), 1u);
      EXPECT_GE(steps, 20);
      EXPECT_LE(steps, 29);
      EXPECT_EQ(maxLit, c.cycle - 1);
      // The first lit slot already counts as step one, hence the minus one: 23 steps over five
      // slots end on 22 % 5 = slot 2.
      EXPECT_EQ(machine.chosen[0], machine.icon((steps - 1) % c.cycle));
      EXPECT_TRUE(shown.count(machine.chosen[0])) << "only a shown icon can win";
      EXPECT_EQ(captionAtTheEnd, "set " + std::to_string(std::find(emblems.begin(), emblems.end(), machine.chosen[0]) - emblems.begin()))
          << "stopped, the caption names the chosen one";
      EXPECT_TRUE(machine.hiddenWhenReported);
      winners.insert(machine.chosen[0]);
    }
    // With three icons this asks that each of them wins at least once in the twelve runs.
    EXPECT_GE(winners.size(), 3u) << "the shuffle lets different icons win";
  }
}

TEST(UiChooseElementScreenTest, NothingToSpinReportsAtOnceWithOneError) {
  SlotMachine machine;
  LogCapture log;
  machine.Show({});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // No frame runs after Show, so the callback must come from within the call, once and with a null
  // sprite.
  EXPECT_EQ(machine.chosen, (std::vector<const Sprite*>{nullptr}));
  EXPECT_FALSE(machine.screen->sceneObject()->isOn());
}

// Builds the progress screen and counts how often it reports that it is done.
struct ItemScreen : test::UiTestScene {
  ItemScreen() {
    screen = Client::Ui::BuildItemScreen(canvasObject);
    screen->onComplete.Add([this] { ++completions; });
    engine.Step();  // screens are shown from inside a frame
  }
  std::string percent() const { return screen->_progressLabel->text; }
  float fill() const { return screen->_progressImages[0]->fillAmount(); }

  UiItemScreen* screen = nullptr;
  int completions = 0;
};

TEST(UiItemScreenTest, TheBarFillsOverOneAndAHalfSecondsAndEndsOnTheNewProgress) {
  struct Case {
    float start, end;
    const char* afterFirstFrame;
    const char* atEnd;
  };
  // The label rounds up. Over 90 frames the first step from 0.5 to 1 reaches about 0.5056, shown
  // as 51 %, and from 0 to 0.25 about 0.0028, shown as 1 %. The last row guards the other side:
  // plain rounding up would turn the float 0.3 into 31 %.
  const std::vector<Case> cases = {
      {0.5f, 1.0f, "51 %", "100 %"},  // the first step already moves
      {0.0f, 0.25f, "1 %", "25 %"},
      {0.2f, 0.3f, "21 %", "30 %"},  // 0.3 of a float times 100 is a hair above 30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.atEnd);
    ItemScreen item;
    item.screen->Show(c.start, c.end, "NEW ITEM", nullptr);
    // Read with no frame run since Show, so Show itself has to make the first step of the fill.
    EXPECT_EQ(item.percent(), c.afterFirstFrame);
    // One frame more than the 90 that make 1.5 s, which absorbs rounding in the summed frame
    // times.
    item.engine.RunFrames(91);
    EXPECT_EQ(item.percent(), c.atEnd);
    EXPECT_FLOAT_EQ(item.fill(), c.end);
    // Further frames must leave the bar at its end value and not carry it past.
    item.engine.RunFrames(10);
    EXPECT_EQ(item.percent(), c.atEnd);
    EXPECT_EQ(item.screen->_itemNameLabel->text, "NEW ITEM");
  }
}

TEST(UiItemScreenTest, ShowsTheModelAndClosesByItselfAfterTwoSeconds) {
  ItemScreen item;
  // The offset and scale differ from the defaults, so the checks below notice if placing the model
  // under its parent resets them.
  Template card("Card", [](SceneObject& root) {
    root.setLocalPosition({0, -0.2f, 0});
    root.setLocalScale(glm::vec3(2.0f));
  });
  item.screen->Show(0.0f, 0.5f, "NEW ITEM", &card);
  SceneObject* parent = item.screen->_modelParent.get();
  ASSERT_EQ(parent->childCount(), 1);
  EXPECT_EQ(parent->child(0)->localPosition(), glm::vec3(0, -0.2f, 0));
  EXPECT_EQ(parent->child(0)->localScale(), glm::vec3(2.0f));
  // 118 frames are 1.97 s; two more reach the two seconds at which the screen closes.
  item.engine.RunFrames(118);
  EXPECT_EQ(item.completions, 0);
  EXPECT_TRUE(item.screen->sceneObject()->isOn());
  item.engine.RunFrames(2);
  EXPECT_EQ(item.completions, 1);
  EXPECT_FALSE(item.screen->sceneObject()->isOn());
  // Another two seconds show that the timer does not start over once the screen has closed.
  item.engine.RunFrames(120);
  EXPECT_EQ(item.completions, 1);
}

TEST(UiItemScreenTest, AnEarlyCloseRaisesOnceOnly) {
  ItemScreen item;
  item.screen->Show(0.0f, 0.5f, "NEW ITEM", nullptr);
  item.engine.RunFrames(30);
  item.screen->OnClick();
  EXPECT_EQ(item.completions, 1);
  // Neither a second click nor the automatic close may report again: with the 150 frames, 3 s have
  // passed since Show, well beyond the two-second limit.
  item.screen->OnClick();
  item.engine.RunFrames(150);
  EXPECT_EQ(item.completions, 1);
}

}  // namespace
