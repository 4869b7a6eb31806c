#include "platform/ui/ui_factory.h"

#include "platform/engine_calls.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

Canvas* CreateCanvas(const std::string& name) { return CreateObject(name)->AddComponent<Canvas>(); }

EventSystem* CreateEventSystem(const std::string& name) { return CreateObject(name)->AddComponent<EventSystem>(); }

RectTransform* CreateRect(const std::string& name, SceneObject* parent, const RectPlacement& placement) {
  auto* rt = CreateObject(name, parent)->AddComponent<RectTransform>();
  rt->anchorMin = placement.anchorMin;
  rt->anchorMax = placement.anchorMax;
  rt->pivot = placement.pivot;
  rt->anchoredPosition = placement.anchoredPosition;
  rt->sizeDelta = placement.sizeDelta;
  return rt;
}

}  // namespace platform::ui
