/*
 * Checks immediate-mode widgets through a real engine loop. PanelProbe registers a draw pass, and
 * each run of that pass stores the positions, sizes and click counts the tests read afterwards.
 * The tests change the probe's public fields between frames, so a change shows only once another
 * frame has run. Taps go through scripted input at positions recorded by an earlier pass.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_screen.h"
#include "test_support.h"

using namespace platform;
using platform::ui::ImmediateGui;

namespace {

// A panel like the game's debug window: a row with a label, a button and a text field, and a
// button under it.
class PanelProbe : public Component {
 public:
  float fontSize = 30.0f;
  bool leaveRowOpen = false;
  bool throwInside = false;
  int plusClicks = 0;
  int closeClicks = 0;
  int64_t drawnInFrame = 0;
  std::string text = "42";
  glm::vec2 labelPos{0}, plusPos{0}, plusSize{0}, fieldPos{0}, fieldSize{0}, closePos{0}, closeSize{0};

 protected:
  // The pass is registered with the probe as its owner, which is what lets disabling the probe
  // stop the drawing.
  void OnCreate() override { ImmediateGui::Get().AddPass(this, [this] { Draw(); }); }

 private:
  void Draw() {
    drawnInFrame = GameTime::frame();
    glm::vec2 screen = ui::ScreenSize();
    ImmediateGui::setFontSize(fontSize);
    ImmediateGui::Box({0, 0}, screen);
    ImmediateGui::BeginArea({0, 0}, screen);
    ImmediateGui::Space(100);
    ImmediateGui::BeginHorizontal();
    ImmediateGui::Label("Add Money");
    // The last-item getters describe the widget drawn just before, so each must be read before the
    // next widget replaces it.
    labelPos = ImmediateGui::lastItemPosition();
    if (ImmediateGui::Button("+")) ++plusClicks;
    plusPos = ImmediateGui::lastItemPosition();
    plusSize = ImmediateGui::lastItemSize();
    ImmediateGui::TextField(text, 150);
    fieldPos = ImmediateGui::lastItemPosition();
    fieldSize = ImmediateGui::lastItemSize();
    // Both early exits come after BeginArea and BeginHorizontal, so they leave two containers open
    // and skip the Close button.
    if (throwInside) throw std::runtime_error("boom");
    if (leaveRowOpen) return;
    ImmediateGui::EndHorizontal();
    if (ImmediateGui::Button("Close")) ++closeClicks;
    closePos = ImmediateGui::lastItemPosition();
    closeSize = ImmediateGui::lastItemSize();
    ImmediateGui::EndArea();
  }
};

class ImmediateGuiTest : public ::testing::Test {
 protected:
  ImmediateGuiTest() : engine(test::MemoryEngine()) {
    probe = engine.CreateObject("DebugPanel")->Attach<PanelProbe>();
    // Runs the pass before any test body, so the recorded positions are already filled in.
    engine.RunFrames(2);
  }
  void Tap(glm::vec2 position) {
    // Aims at the next frame, since the current one is over; the three frames run are that one and
    // two more.
    engine.scriptedInput()->TapAt(engine.clock().frameCount + 1, position);
    engine.RunFrames(3);
  }
  tools::EngineHost engine;
  PanelProbe* probe;
};

TEST_F(ImmediateGuiTest, LaysOutRowsTopToBottomAndLeftToRight) {
  EXPECT_EQ(probe->drawnInFrame, 2);
  EXPECT_GE(probe->labelPos.y, 100.0f);
  EXPECT_GT(probe->plusPos.x, probe->labelPos.x);
  EXPECT_GT(probe->fieldPos.x, probe->plusPos.x + probe->plusSize.x);
  EXPECT_NEAR(probe->fieldPos.y, probe->plusPos.y, 1.0f);
  EXPECT_GE(probe->fieldSize.x, 150.0f);
  EXPECT_GE(probe->closePos.y, probe->plusPos.y + probe->plusSize.y);
  EXPECT_EQ(probe->text, "42");
}

TEST_F(ImmediateGuiTest, ScriptedTapClicksExactlyTheButtonUnderIt) {
  Tap(probe->plusPos + probe->plusSize * 0.5f);
  EXPECT_EQ(probe->plusClicks, 1);
  EXPECT_EQ(probe->closeClicks, 0);
  Tap(probe->closePos + probe->closeSize * 0.5f);
  EXPECT_EQ(probe->plusClicks, 1);
  EXPECT_EQ(probe->closeClicks, 1);
}

TEST_F(ImmediateGuiTest, DisabledOwnerDrawsNothingAndTakesNoClicks) {
  glm::vec2 close = probe->closePos + probe->closeSize * 0.5f;
  probe->setEnabled(false);
  int64_t before = probe->drawnInFrame;
  Tap(close);
  EXPECT_EQ(probe->drawnInFrame, before);
  EXPECT_EQ(probe->closeClicks, 0);
  probe->setEnabled(true);
  // Draws the panel again before the tap is scheduled.
  engine.RunFrames(1);
  Tap(close);
  EXPECT_EQ(probe->closeClicks, 1);
}

TEST_F(ImmediateGuiTest, FontSizeScalesTheWidgets) {
  float small = probe->plusSize.y;
  probe->fontSize = 60.0f;
  engine.RunFrames(1);
  // The font size doubles from 30 to 60; the 1.6 bound lets the height grow by somewhat less than
  // double.
  EXPECT_GT(probe->plusSize.y, small * 1.6f);
}

TEST_F(ImmediateGuiTest, APassThatFailsOrLeavesContainersOpenDoesNotBreakLaterFrames) {
  LogCapture log;
  probe->throwInside = true;
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("PanelProbe.OnGui failed: boom"));
  probe->throwInside = false;
  probe->leaveRowOpen = true;
  engine.RunFrames(2);
  probe->leaveRowOpen = false;
  // One complete pass with both flags cleared, so closePos is fresh when the tap uses it.
  engine.RunFrames(1);
  Tap(probe->closePos + probe->closeSize * 0.5f);
  EXPECT_EQ(probe->closeClicks, 1);
}

}  // namespace
