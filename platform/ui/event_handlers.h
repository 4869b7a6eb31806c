#pragma once
// Pointer events of the interface and the handler interfaces components implement to get
// them. An event goes to the nearest object, from the hit one up through its parents, that
// has an active handler of its kind; every such handler on that object receives it.
#include <glm/vec2.hpp>

#include <exception>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/guarded_call.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/raycast_result.h"

namespace platform::ui {

class EventSystem;

// Positions are interface points (pixels from the bottom-left, y up); `delta` is the pointer's
// movement since the previous frame in the same points (up is positive).
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  RaycastResult pointerCurrentRaycast;  // front-most hit under the pointer now
  RaycastResult pointerPressRaycast;    // front-most hit when the pointer went down
  SceneObject* pointerPress = nullptr;  // took the press (down handler, else click handler)
  SceneObject* pointerDrag = nullptr;   // takes the drag, chosen at the press
  bool dragging = false;
  bool eligibleForClick = false;        // still a click: no drag has begun
  EventSystem* eventSystem = nullptr;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};

namespace events {

template <class Handler>
std::vector<Handler*> ActiveHandlers(const SceneObject* target) {
  std::vector<Handler*> found;
  if (!target || !target->activeInTree()) return found;
  for (int i = 0; i < target->componentCount(); ++i) {
    Component* c = target->component(i);
    if (!c->isRunning()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) found.push_back(h);
  }
  return found;
}

// The first object from `start` up through its parents with an active handler of this kind.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->parent())
    if (!ActiveHandlers<Handler>(o).empty()) return o;
  return nullptr;
}

// Calls `method` on every active handler on `target`; a handler that throws is logged and the
// others still run. Returns whether there was any handler.
template <class Handler>
bool Execute(SceneObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&),
             const char* name) {
  std::vector<Handler*> handlers = ActiveHandlers<Handler>(target);
  for (Handler* h : handlers) GuardedMoment(*h, name, [&] { (h->*method)(data); });
  return !handlers.empty();
}

// Execute on the nearest object from `start` upward that handles it; returns that object.
template <class Handler>
SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventData& data, void (Handler::*method)(PointerEventData&),
                              const char* name) {
  SceneObject* target = FindHandlerObject<Handler>(start);
  if (target) Execute<Handler>(target, data, method, name);
  return target;
}

}  // namespace events

}  // namespace platform::ui
