// The stand-alone screen scenes run headless as they are built for looking at them.
#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/screens/screens_scenes.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "services/init_service.h"
#include "services/money.h"
#include "test_support.h"

namespace {

using namespace platform;

TEST(ScreensScenesTest, EachScreenPlaysOnItsOwnWithoutComplaint) {
  for (const char* name : {content::kScreensCoinsScene, content::kScreensRatingScene, content::kScreensRevealScene,
                           content::kScreensItemScene}) {
    SCOPED_TRACE(name);
    // The engine is rebuilt on each pass, so a scene opens in a host of its own.
    tools::EngineHost engine(test::MemoryEngine());
    Screen::SetSize({540, 960});
    content::RegisterScenes(engine);
    // Capture starts after registration, so the counts cover only opening and running the scene.
    LogCapture log;
    engine.OpenSceneNow(name);
    engine.RunFrames(60 * 8);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // This compares pointers, not text; it works because name was copied from this same constant.
    if (name == content::kScreensCoinsScene) {
      EXPECT_EQ(Client::InitService::money()->amount(), 99) << "the reward's coins all landed";
    }
  }
}

}  // namespace
