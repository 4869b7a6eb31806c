// Cost of the interface toolkit's hit test and layout pass, headless.
#include <benchmark/benchmark.h>

#include <vector>

#include "samples/sample_screen.h"
#include "tools/engine_host.h"
#include "platform/render/ui_overlay.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"

namespace {

using namespace platform;
using namespace platform::ui;

EngineConfig Headless() {
  EngineConfig config;
  config.persistSettings = false;
  return config;
}

// The returned layout leads back to its object, so a caller can hang further rectangles under it,
// as HitTestScreen does with its cards.
RectLayout* AddRect(SceneObject* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  SceneObject* object = CreateObject("Item", parent);
  auto* rt = object->Attach<RectLayout>();
  rt->AnchorAt(anchor, position, size);
  object->Attach<Graphic>();
  return rt;
}

// 300 touchable objects: 30 panels of 10 overlapping cards, spread along the screen's diagonal,
// so a pointer moving down that diagonal is over many of them at every step.
struct HitTestScreen {
  // The engine is built in the initialiser list because the body already creates objects in it.
  HitTestScreen() : engine(Headless()) {
    Screen::SetSize({1080, 1920});
    SceneObject* canvasObject = CreateObject("Canvas");
    canvas = canvasObject->Attach<Canvas>();
    events = CreateObject("PointerRouter")->Attach<PointerRouter>();
    for (int p = 0; p < 30; ++p) {
      // t runs from 0 to 1 over the 30 panels, so the anchors go from (0, 1) for the first to (1,
      // 0) for the last.
      float t = p / 29.0f;
      RectLayout* panel = AddRect(canvasObject, {t, 1.0f - t}, {0, 0}, {500, 500});
      // Nine cards and their panel make the ten. Offsets run from -80 to 80 in steps of 20, far
      // less than the 300 width, so all nine share a common strip.
      for (int c = 0; c < 9; ++c) AddRect(panel->sceneObject(), {0.5f, 0.5f}, {c * 20.0f - 80, 0}, {300, 400});
    }
    // HitTestAlongPointerPath never lays out by itself, so the rectangles must be placed here.
    canvas->UpdateLayout();
  }
  tools::EngineHost engine;
  Canvas* canvas;
  PointerRouter* events;
};

void HitTestAlongPointerPath(benchmark::State& state) {
  HitTestScreen screen;
  std::vector<PointerHit> hits;
  int step = 0;
  size_t found = 0;
  for (auto _ : state) {
    // 64 steps cover 0 to 1 with both ends included, then wrap: step 63 gives 1, step 64 gives 0
    // again.
    float t = (step++ % 64) / 63.0f;
    screen.events->HitTestAll({1080 * t, 1920 * (1 - t)}, hits);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  // The number of hits varies along the path, so the sum is divided by the iterations to give the
  // mean per test.
  state.counters["hits"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(HitTestAlongPointerPath)->Unit(benchmark::kMicrosecond);

void HitTestAllUnderPointer(benchmark::State& state) {
  tools::EngineHost engine(Headless());
  Screen::SetSize({1080, 1920});
  SceneObject* canvasObject = CreateObject("Canvas");
  auto* canvas = canvasObject->Attach<Canvas>();
  auto* events = CreateObject("PointerRouter")->Attach<PointerRouter>();
  // The last rectangle is shifted by 149.5, less than half its width of 400, so all 300 still
  // cover the centre, where the pointer is.
  for (int i = 0; i < 300; ++i) AddRect(canvasObject, {0.5f, 0.5f}, {i * 0.5f, 0}, {400, 400});
  canvas->UpdateLayout();
  std::vector<PointerHit> hits;
  for (auto _ : state) {
    events->HitTestAll({540, 960}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  // Pointer and rectangles stay put, so the last list's size stands for each iteration.
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(HitTestAllUnderPointer)->Unit(benchmark::kMicrosecond);

void LayoutOf300Objects(benchmark::State& state) {
  HitTestScreen screen;
  // Nothing is moved between passes, so this times layout of an unchanged tree.
  for (auto _ : state) screen.canvas->UpdateLayout();
}
BENCHMARK(LayoutOf300Objects)->Unit(benchmark::kMicrosecond);

// The gallery's sample screen: about thirty objects, rows, fills, labels and a model card.
void LayoutOfSampleScreen(benchmark::State& state) {
  tools::EngineHost engine(Headless());
  Screen::SetSize({1080, 1920});
  Canvas* canvas = samples::SampleScreen::Build()->sceneObject()->Get<Canvas>();
  // A first pass outside the loop keeps any first-time work out of the timing.
  canvas->UpdateLayout();
  for (auto _ : state) canvas->UpdateLayout();
  state.counters["graphics"] = static_cast<double>(canvas->graphics().size());
}
BENCHMARK(LayoutOfSampleScreen)->Unit(benchmark::kMicrosecond);

// Layout and the draw list the renderer gets, text and fills included.
void DrawListOfSampleScreen(benchmark::State& state) {
  tools::EngineHost engine(Headless());
  Screen::SetSize({1080, 1920});
  samples::SampleScreen::Build();
  UiDrawList list;
  // One list serves all iterations, so room it keeps can be reused.
  for (auto _ : state) UiOverlays::Collect(list, Screen::size());
  state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(DrawListOfSampleScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
