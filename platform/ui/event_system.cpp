/*
 * Turns each frame's pointer state into press, drag, click and drop calls on scene objects. Update
 * brings layouts up to date, then Press chooses the objects that take the press and the drag, Move
 * follows the pointer, and Release delivers the ending and calls Forget. The choice lives in
 * _press and _drag between frames, and Refresh copies it into the raw pointers that handlers read.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_registry.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

EventSystem* EventSystem::current() {
  for (const Ref<EventSystem>& e : Registry().eventSystems)
    if (e && e->isRunning()) return e.get();
  return nullptr;
}

// Order of registration matters, because current() returns the first running entry.
void EventSystem::Awake() { Registry().eventSystems.emplace_back(this); }

void EventSystem::OnDestroy() {
  std::erase_if(Registry().eventSystems, [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
}

// Disabling in the middle of a press drops it without sending OnPointerUp or OnEndDrag.
void EventSystem::OnDisable() { Forget(); }

void EventSystem::RaycastAll(glm::vec2 point, std::vector<RaycastResult>& results) const {
  results.clear();
  Canvas::All(_canvases);
  // The list is walked backwards, so its last canvas is asked first. FrontHit takes the first
  // result as the front-most.
  for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) (*it)->Raycast(point, results);
}

RaycastResult EventSystem::FrontHit(glm::vec2 position) {
  RaycastAll(position, _hits);
  return _hits.empty() ? RaycastResult{} : _hits.front();
}

void EventSystem::Update() {
  // A scene may end up with two (each part of it making sure there is one): only the first
  // handles the pointer, or every click would land twice.
  if (current() != this) return;
  const PointerState& pointer = Input::Pointer();
  // Hit tests want this frame's layout. A frame without touches lays out only canvases new
  // or resized since their last layout (drawing lays its canvases out itself).
  if (!pointer.pressed && !_tracking) {
    Canvas::UpdateStaleLayouts();
    return;
  }
  Canvas::UpdateAllLayouts();
  glm::vec2 position = InterfacePointFromWindow(pointer.position);

  // Released and pressed again within one frame: finish the old press first.
  if (pointer.pressed && pointer.released && pointer.down) {
    if (_tracking) Release(position);
    Press(position);
    return;
  }
  if (pointer.pressed) Press(position);
  // A tap that begins and ends within one frame has pressed and released set but not down. Press
  // and Release then both run in this call, so the click still arrives.
  if (!_tracking) return;
  if (pointer.released)
    Release(position);
  else
    Move(position);
}

void EventSystem::Refresh() {
  _data.pointerPress = _press.get();
  _data.pointerDrag = _drag.get();
  _data.eventSystem = this;
}

void EventSystem::Press(glm::vec2 position) {
  if (_tracking) Release(position);
  _tracking = true;
  _lastPosition = position;
  _data = PointerEventData{};
  _data.position = position;
  _data.pressPosition = position;
  _data.eligibleForClick = true;
  _data.pointerCurrentRaycast = FrontHit(position);
  _data.pointerPressRaycast = _data.pointerCurrentRaycast;
  _data.eventSystem = this;

  SceneObject* hit = _data.pointerCurrentRaycast.object;
  // This runs before _press and _drag are set, so OnPointerDown sees pointerPress and pointerDrag
  // as null.
  SceneObject* press = events::ExecuteHierarchy<IPointerDownHandler>(hit, _data, &IPointerDownHandler::OnPointerDown,
                                                                     "OnPointerDown");
  if (!press) press = events::FindHandlerObject<IPointerClickHandler>(hit);
  _press.reset(press);
  _drag.reset(events::FindHandlerObject<IDragHandler>(hit));
  Refresh();
}

void EventSystem::Move(glm::vec2 position) {
  _data.delta = position - _lastPosition;
  _data.position = position;
  _lastPosition = position;
  _data.pointerCurrentRaycast = FrontHit(position);
  Refresh();

  // Distance is measured from the press, not the last frame. With a threshold of 10, moving 3
  // points a frame in one direction starts the drag on the fourth frame, at 12.
  if (!_data.dragging && _drag && glm::length(position - _data.pressPosition) >= dragThreshold) {
    _data.dragging = true;
    _data.eligibleForClick = false;
    events::Execute<IBeginDragHandler>(_drag.get(), _data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
    // A drag taken by another object ends the press early: the pressed object gets its OnPointerUp
    // now, and clearing _press stops Release from sending a second one.
    if (_press && _press.get() != _drag.get()) {
      events::Execute<IPointerUpHandler>(_press.get(), _data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
      _press.reset();
    }
    Refresh();
  }
  if (_data.dragging && _drag && _data.delta != glm::vec2(0.0f))
    events::Execute<IDragHandler>(_drag.get(), _data, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::Release(glm::vec2 position) {
  // Moving first refreshes the hit and lets a last jump past the threshold become a drag, which
  // cancels the click.
  Move(position);
  SceneObject* hit = _data.pointerCurrentRaycast.object;
  SceneObject* press = _press.get();
  if (press) events::Execute<IPointerUpHandler>(press, _data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
  // The nearest click handler under the pointer must be the pressed object, so releasing over
  // another child of the same button still clicks.
  if (press && _data.eligibleForClick && events::FindHandlerObject<IPointerClickHandler>(hit) == press)
    events::Execute<IPointerClickHandler>(press, _data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
  if (_data.dragging) {
    // The drop target is told before the dragged object, so OnEndDrag runs when OnDrop has already
    // finished.
    events::ExecuteHierarchy<IDropHandler>(hit, _data, &IDropHandler::OnDrop, "OnDrop");
    if (_drag) events::Execute<IEndDragHandler>(_drag.get(), _data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
  }
  Forget();
}

void EventSystem::Forget() {
  _tracking = false;
  _press.reset();
  _drag.reset();
  _data.pointerPress = nullptr;
  _data.pointerDrag = nullptr;
  _data.dragging = false;
  _data.eligibleForClick = false;
}

}  // namespace platform::ui
