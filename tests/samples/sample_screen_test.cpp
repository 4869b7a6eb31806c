// The toolkit's sample screen, played headless with the scripted pointer, and drawn offscreen
// against a stored image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "samples/sample_screen.h"
#include "tools/engine_host.h"
#include "platform/render/image_file.h"
#include "platform/render/screen.h"
#include "platform/renderer.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "platform/window.h"
#include "golden_image.h"
#include "test_support.h"

namespace {

using platform::SceneObject;
using platform::ui::RectLayout;
using platform::UiMaterial;

class SampleScreenRun {
 public:
  explicit SampleScreenRun(glm::ivec2 size) : engine(test::MemoryEngine()) {
    platform::Screen::SetSize(size);
    engine.RegisterScene(samples::kGalleryUiScene, samples::BuildGalleryUiScene);
    engine.OpenSceneNow(samples::kGalleryUiScene);
    canvas = engine.activeScene()->Find("SampleCanvas");
    screen = canvas->Get<samples::SampleScreen>();
    engine.RunFrames(2);
  }
  SceneObject* Get(const char* path) { return canvas->Find(path); }
  // The window pixel at the centre of an object's rectangle.
  glm::vec2 WindowPointOf(const char* path) {
    auto corners = Get(path)->Get<RectLayout>()->GetInterfaceCorners();
    return platform::ui::WindowPointFromInterface((corners[0] + corners[2]) * 0.5f);
  }
  platform::ScriptedInput& input() { return *engine.scriptedInput(); }
  int64_t next() { return engine.clock().frameCount + 1; }
  void TapOn(const char* path) {
    input().TapAt(next(), WindowPointOf(path));
    engine.RunFrames(3);
  }
  // Presses on the card and moves to `to` in `steps` frames; the pointer stays down.
  void DragCardTo(glm::vec2 to, int steps) {
    glm::vec2 from = WindowPointOf("Panel/Card");
    int64_t frame = next();
    input().PressAt(frame, from);
    for (int i = 1; i <= steps; ++i) input().MoveAt(frame + i, from + (to - from) * (float(i) / float(steps)));
    engine.RunFrames(steps + 1);
  }

  tools::EngineHost engine;
  SceneObject* canvas;
  samples::SampleScreen* screen;
};

TEST(UiSampleScreen, ButtonsCountGreyOutAndSpend) {
  SampleScreenRun run({540, 960});
  auto material = [&](const char* button) {
    return run.Get(button)->Get<platform::ui::Image>()->material();
  };
  EXPECT_EQ(material("Panel/Buttons/Spend"), UiMaterial::Greyscale);
  EXPECT_EQ(material("Panel/Buttons/Reset"), UiMaterial::Greyscale);
  for (int i = 0; i < 4; ++i) run.TapOn("Panel/Buttons/Tap");
  EXPECT_EQ(run.screen->taps(), 4);
  EXPECT_EQ(material("Panel/Buttons/Spend"), UiMaterial::Greyscale);
  EXPECT_EQ(material("Panel/Buttons/Reset"), UiMaterial::Default);
  // A grey button still takes the press, and does nothing it cannot pay for.
  run.TapOn("Panel/Buttons/Spend");
  EXPECT_EQ(run.screen->taps(), 4);
  run.TapOn("Panel/Buttons/Tap");
  EXPECT_EQ(material("Panel/Buttons/Spend"), UiMaterial::Default);
  EXPECT_EQ(run.Get("Panel/Taps")->Get<platform::ui::Text>()->text, "Taps: 5");
  run.TapOn("Panel/Buttons/Spend");
  EXPECT_EQ(run.screen->taps(), 0);
  EXPECT_EQ(material("Panel/Buttons/Spend"), UiMaterial::Greyscale);
  EXPECT_EQ(material("Panel/Buttons/Reset"), UiMaterial::Greyscale);
}

TEST(UiSampleScreen, CardFollowsTheFingerLightsTheZoneAndDrops) {
  for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    SampleScreenRun run(size);
    auto* card = run.Get("Panel/Card")->Get<RectLayout>();
    glm::vec2 home = card->anchorOffset;
    glm::vec2 grab = run.WindowPointOf("Panel/Card");
    glm::vec2 zone = run.WindowPointOf("ModelRect");

    run.DragCardTo(zone, 6);
    EXPECT_TRUE(run.screen->zoneLit()) << size.x;
    // The card moved as far as the finger, at either canvas scale (up to the drag threshold).
    glm::vec2 moved = run.WindowPointOf("Panel/Card") - grab;
    EXPECT_LT(glm::length(moved - (zone - grab)), 11.0f) << size.x;

    run.input().ReleaseAt(run.next(), zone);
    run.engine.RunFrames(2);
    EXPECT_EQ(run.screen->drops(), 1);
    EXPECT_FALSE(run.screen->zoneLit());
    EXPECT_EQ(card->anchorOffset, home);

    // Over the zone and back out: lit, then dark, and no drop.
    run.DragCardTo(zone, 4);
    EXPECT_TRUE(run.screen->zoneLit());
    int64_t frame = run.next();
    run.input().MoveAt(frame, grab);
    run.input().ReleaseAt(frame + 1, grab);
    run.engine.RunFrames(1);
    EXPECT_FALSE(run.screen->zoneLit());
    run.engine.RunFrames(2);
    EXPECT_EQ(run.screen->drops(), 1);
  }
}

// Drawn offscreen in this process: three taps and the card held over the drop zone.
TEST(UiSampleScreen, MatchesTheGoldenImage) {
  const glm::ivec2 size(360, 640);
  platform::WindowConfig config;
  config.width = size.x;
  config.height = size.y;
  config.offscreen = true;
  std::string error;
  auto window = platform::Window::Open(config, &error);
  ASSERT_TRUE(window) << error;
  auto renderer = platform::CreateGlRenderer();
  platform::Image actual;
  {
    SampleScreenRun run(size);
    for (int i = 0; i < 3; ++i) run.TapOn("Panel/Buttons/Tap");
    run.DragCardTo(run.WindowPointOf("ModelRect") + glm::vec2(30, 40), 8);
    run.engine.RunFrames(20);
    ASSERT_TRUE(run.screen->zoneLit());
    renderer->RenderFrame(run.engine, size);
    actual.width = size.x;
    actual.height = size.y;
    ASSERT_TRUE(renderer->ReadPixels(size, &actual.rgba));
  }
  test::TempDir dir;
  std::filesystem::path actualPath = dir.path() / "ui_sample_screen.png";
  ASSERT_TRUE(platform::WritePng(actualPath.string(), actual, &error)) << error;
  test::ExpectMatchesGolden(actualPath, "ui_sample_screen_360x640.png");
}

}  // namespace
