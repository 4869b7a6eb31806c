// The dressing popup: one drag frame over the hero (hit test and outline), the heap
// allocations such a frame makes (goal 0), and a tab's first fill (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "content/dressing/dressing_popup.h"
#include "content/dressing/dressing_scene.h"
#include "content/game_content.h"
#include "framework/scene_link_registrator.h"
#include "tools/engine_host.h"
#include "platform/render/screen.h"
#include "platform/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "ui/dressing/ui_character_part_slot_view.h"
#include "ui/dressing/ui_character_parts_tab.h"
#include "ui/dressing/ui_model_dragger.h"
#include "ui/tab_bar/ui_tap_cnotroller.h"

namespace {

using namespace platform;

EngineConfig Headless() {
  EngineConfig config;
  config.persistSettings = false;
  return config;
}

// The popup on its own at the phone's size, on level 5 with the heads tab shown.
struct Popup {
  Popup() : engine(Headless()) {
    Screen::SetSize({540, 960});
    content::RegisterScenes(engine);
    Settings::WriteInt("level", 4);
    engine.OpenSceneNow(content::kDressingScene);
    engine.RunFrames(2);
    tabs = Vantel::SceneLinkRegistrator::GetNamedLink<SceneObject>(content::kChoosePartPopupTabsLink)
               ->Get<Client::Ui::UiTapCnotroller>();
    zone = tabs->sceneObject()->Find(content::kModelRectName);
  }
  Client::Controllers::UiCharacterPartsTab* tab(int i) const {
    return tabs->GetTab(i)->Get<Client::Controllers::UiCharacterPartsTab>();
  }
  glm::vec2 WindowPointOf(const SceneObject* object) const {
    ui::Canvas::UpdateAllLayouts();
    return ui::WindowPointFromInterface(object->Get<ui::RectLayout>()->position());
  }

  tools::EngineHost engine;
  Client::Ui::UiTapCnotroller* tabs = nullptr;
  SceneObject* zone = nullptr;
};

// The card's drag step as the event system delivers it. Argument 1: the finger goes in and
// out of the drop zone every step, so the outline switches each time; 0: it moves over the
// hero, only the hit test runs.
void DragStepOverTheHero(benchmark::State& state) {
  const bool crossing = state.range(0) == 1;
  Popup popup;
  SceneObject* card = popup.tab(0)->GetSlot(0)->Get<Client::Ui::UiCharacterPartSlotView>()->card();
  auto* dragger = card->Get<Client::Controllers::UiModelDragger>();
  ui::PointerEvent data;
  data.router = ui::PointerRouter::current();
  glm::vec2 inside = ui::InterfacePointFromWindow(popup.WindowPointOf(popup.zone));
  glm::vec2 outside = ui::InterfacePointFromWindow(popup.WindowPointOf(popup.tab(0)->GetSlot(0)));
  dragger->OnDragStart(data);
  bool in = false;
  long long allocations = 0;
  for (auto _ : state) {
    in = crossing ? !in : true;
    data.position = in ? inside : outside;
    data.delta = crossing ? (in ? inside - outside : outside - inside) : glm::vec2(0.0f);
    long long before = bench::AllocationCount();
    dragger->OnDragMove(data);
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(dragger->containsModelRect());
  }
  dragger->OnDragEnd(data);
  state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragStepOverTheHero)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole frame of the popup while a card is dragged to and fro over the hero with the
// scripted pointer: event system, layout, hit test, outline, everything else of the frame.
void DragFrame(benchmark::State& state) {
  Popup popup;
  ScriptedInput& input = *popup.engine.scriptedInput();
  glm::vec2 inside = popup.WindowPointOf(popup.zone);
  glm::vec2 outside = popup.WindowPointOf(popup.tab(0)->GetSlot(0));
  input.live().PointerDown(outside);
  popup.engine.RunFrames(2);
  bool in = false;
  long long allocations = 0;
  for (auto _ : state) {
    in = !in;
    input.live().PointerMove(in ? inside : outside);
    long long before = bench::AllocationCount();
    popup.engine.Step();
    allocations += bench::AllocationCount() - before;
  }
  input.live().PointerUp(outside);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond);

// The first show of the legs tab: card order, slot views with their models, badges and locks.
void TabFirstFill(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Popup popup;
      state.ResumeTiming();
      popup.tabs->SetSelectedButton(popup.tabs->GetButton(3));
      state.PauseTiming();
      benchmark::DoNotOptimize(popup.tab(3)->slotCount());
    }
    state.ResumeTiming();
  }
}
BENCHMARK(TabFirstFill)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
