#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/engine_host.h"
#include "platform/input.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// At 50 frames a second: a frame that took 5 ms sleeps the other 15; one that took longer
// than a period does not sleep; a long stall starts afresh instead of rushing frames after it.
TEST(FramePacer, SleepsWhatIsLeftOfEachFrameAndNeverCatchesUp) {
  FramePacer pacer(50);
  FramePacer::Clock::time_point t0{1s};
  EXPECT_EQ(pacer.TimeToNextFrame(t0), 0ms) << "the first frame is due at once";
  EXPECT_EQ(pacer.TimeToNextFrame(t0 + 5ms), 15ms);
  EXPECT_EQ(pacer.TimeToNextFrame(t0 + 20ms + 25ms), 0ms) << "a late frame does not sleep";
  EXPECT_EQ(pacer.TimeToNextFrame(t0 + 60ms - 1ms), 1ms) << "and the schedule holds";
  EXPECT_EQ(pacer.TimeToNextFrame(t0 + 500ms), 0ms) << "a stall";
  EXPECT_EQ(pacer.TimeToNextFrame(t0 + 505ms), 15ms) << "paced from the stall on, no burst of frames";
  EXPECT_EQ(FramePacer(0).period(), 1s) << "a rate below 1 is one frame a second";
}

// A panel that closes on the back key while it is open.
class Panel : public Component, public BackHandler {
 public:
  bool open = true;
  bool OnBack() override {
    if (!open) return false;
    open = false;
    return true;
  }
};

// The back key closes the newest open panel first, then the older one, then quits; a panel
// switched off is passed over.
TEST(BackKey, ClosesTheNewestOpenPanelThenQuits) {
  EngineConfig config;
  config.persistSettings = false;
  tools::EngineHost engine(config);
  auto* older = CreateObject("Older")->Attach<Panel>();
  auto* newer = CreateObject("Newer")->Attach<Panel>();
  auto* off = CreateObject("Off")->Attach<Panel>();
  off->sceneObject()->SetOn(false);
  ScriptedInput& input = *engine.scriptedInput();
  input.KeyTapAt(2, Key::Escape);
  input.KeyTapAt(4, Key::Escape);
  input.KeyTapAt(6, Key::Escape);

  engine.RunFrames(2);
  EXPECT_FALSE(newer->open);
  EXPECT_TRUE(older->open);
  EXPECT_TRUE(off->open);
  engine.RunFrames(2);
  EXPECT_FALSE(older->open);
  EXPECT_FALSE(engine.quitRequested());
  engine.RunFrames(2);
  EXPECT_TRUE(off->open);
  EXPECT_TRUE(engine.quitRequested());
}

// Asks the player instead of letting the program quit, once.
class Guard : public Component, public QuitGuard {
 public:
  int asked = 0;
  bool OnQuitAsked() override { return ++asked == 1; }
};

// With nothing to close, a guard may ask first; where the program cannot quit (the page) the
// key neither quits nor asks.
TEST(BackKey, AQuitGuardAsksFirstAndThePageNeverQuits) {
  struct Case {
    bool canQuit;
    bool guarded;
    std::vector<bool> quitAfterEachPress;
  };
  for (const Case& c : std::vector<Case>{{true, false, {true}}, {true, true, {false, true}}, {false, true, {false, false}}}) {
    EngineConfig config;
    config.persistSettings = false;
    config.canQuit = c.canQuit;
    tools::EngineHost engine(config);
    Guard* guard = c.guarded ? CreateObject("Guard")->Attach<Guard>() : nullptr;
    for (size_t press = 0; press < c.quitAfterEachPress.size(); ++press) {
      engine.scriptedInput()->KeyTapAt(engine.clock().frameCount + 1, Key::Escape);
      engine.RunFrames(2);
      EXPECT_EQ(engine.quitRequested(), c.quitAfterEachPress[press]) << c.canQuit << c.guarded << press;
    }
    if (guard && !c.canQuit) {
      EXPECT_EQ(guard->asked, 0);
    }
  }
}

}  // namespace
