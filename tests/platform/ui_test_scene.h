#pragma once
// A headless interface for UI tests: an engine with a canvas and an event system, and helpers
// that add rect objects and drive the scripted pointer at them.
#include <string>

#include "tools/engine_host.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "test_support.h"

namespace test {

// Anchors, pivot, position and size, in that order.
using Place = platform::ui::RectPlacement;

class UiTestScene {
 public:
  explicit UiTestScene(glm::vec2 screen = {1080.0f, 1920.0f}) : engine(MemoryEngine()) {
    platform::Screen::SetSize(glm::ivec2(screen));
    canvasObject = engine.CreateObject("Canvas");
    canvas = canvasObject->Attach<platform::ui::Canvas>();
    router = engine.CreateObject("PointerRouter")->Attach<platform::ui::PointerRouter>();
  }

  platform::SceneObject* AddRect(const std::string& name, platform::SceneObject* parent, const Place& layout) {
    return platform::ui::CreateRect(name, parent ? parent : canvasObject, layout)->sceneObject();
  }

  // The window pixel of a point given in canvas units from the canvas centre.
  glm::vec2 WindowPointOfCanvas(glm::vec2 canvasPoint) const {
    return platform::ui::WindowPointFromInterface(canvas->CanvasToInterface(canvasPoint));
  }
  glm::vec2 WindowPointOf(platform::SceneObject* object) const {
    canvas->UpdateLayout();
    return platform::ui::WindowPointFromInterface(object->Get<platform::ui::RectLayout>()->position());
  }
  platform::ScriptedInput& input() { return *engine.scriptedInput(); }
  int64_t nextFrame() { return engine.clock().frameCount + 1; }

  tools::EngineHost engine;
  platform::SceneObject* canvasObject = nullptr;
  platform::ui::Canvas* canvas = nullptr;
  platform::ui::PointerRouter* router = nullptr;
};

}  // namespace test
