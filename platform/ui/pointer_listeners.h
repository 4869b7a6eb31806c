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
#include "platform/scratch_array.h"
#include "platform/ui/pointer_hit.h"

namespace platform::ui {

class PointerRouter;

// Positions are interface points (pixels from the bottom-left, y up); `delta` is the pointer's
// movement since the previous frame in the same points (up is positive).
struct PointerEvent {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  glm::vec2 pressPoint{0.0f};
  PointerHit hitNow;  // front-most hit under the pointer now
  PointerHit hitAtPress;    // front-most hit when the pointer went down
  SceneObject* pressedObject = nullptr;  // took the press (down handler, else click handler)
  SceneObject* draggedObject = nullptr;   // takes the drag, chosen at the press
  bool dragging = false;
  bool stillATap = false;        // still a click: no drag has begun
  bool cancelled = false;        // the press ended without a release (the screen changed size)
  PointerRouter* router = nullptr;
};

class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnPress(PointerEvent& eventData) = 0;
};

class ReleaseListener {
 public:
  virtual ~ReleaseListener() = default;
  virtual void OnRelease(PointerEvent& eventData) = 0;
};

class TapListener {
 public:
  virtual ~TapListener() = default;
  virtual void OnTap(PointerEvent& eventData) = 0;
};

class DragStartListener {
 public:
  virtual ~DragStartListener() = default;
  virtual void OnDragStart(PointerEvent& eventData) = 0;
};

class DragMoveListener {
 public:
  virtual ~DragMoveListener() = default;
  virtual void OnDragMove(PointerEvent& eventData) = 0;
};

class DragEndListener {
 public:
  virtual ~DragEndListener() = default;
  virtual void OnDragEnd(PointerEvent& eventData) = 0;
};

class DropListener {
 public:
  virtual ~DropListener() = default;
  virtual void OnDropHere(PointerEvent& eventData) = 0;
};

namespace events {

// Puts the target's active handlers of this kind into `out` (up to `room` of them) and returns
// how many there are, those past `room` included.
template <class Handler>
int ActiveHandlers(const SceneObject* target, Handler** out, int room) {
  if (!target || !target->activeInTree()) return 0;
  int count = 0;
  for (int i = 0; i < target->componentCount(); ++i) {
    Component* c = target->component(i);
    if (!c->isRunning()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) {
      if (count < room) out[count] = h;
      ++count;
    }
  }
  return count;
}

// The first object from `start` up through its parents with an active handler of this kind.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->parent())
    if (ActiveHandlers<Handler>(o, nullptr, 0) > 0) return o;
  return nullptr;
}

// Calls `method` on every handler active on `target` as the event arrives (one switching
// another off does not stop its call); a handler that throws is logged and the others still
// run. Returns whether there was any handler.
template <class Handler>
bool Execute(SceneObject* target, PointerEvent& data, void (Handler::*method)(PointerEvent&),
             const char* name) {
  // Every tap on a button comes here, and an object has a handler or two of a kind.
  ScratchArray<Handler*, 8> handlers(static_cast<size_t>(ActiveHandlers<Handler>(target, nullptr, 0)));
  int count = ActiveHandlers<Handler>(target, handlers.data(), static_cast<int>(handlers.size()));
  for (int i = 0; i < count; ++i) GuardedMoment(*handlers[i], name, [&] { (handlers[i]->*method)(data); });
  return count > 0;
}

// Execute on the nearest object from `start` upward that handles it; returns that object.
template <class Handler>
SceneObject* ExecuteHierarchy(SceneObject* start, PointerEvent& data, void (Handler::*method)(PointerEvent&),
                              const char* name) {
  SceneObject* target = FindHandlerObject<Handler>(start);
  if (target) Execute<Handler>(target, data, method, name);
  return target;
}

}  // namespace events

}  // namespace platform::ui
