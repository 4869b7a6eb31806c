/*
 * Follows one press at a time, from the pointer going down to its release or cancellation. Update
 * feeds the pointer's state into Press, Move and Release, which share the event handed to handlers
 * and two Refs holding the press and drag targets. Refresh copies those Refs into the event, and
 * Forget ends the press. Layouts must be brought up to date before the hit tests.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_registry.h"
#include "platform/ui/ui_screen.h"

namespace platform::ui {

PointerRouter* PointerRouter::current() {
  for (const Ref<PointerRouter>& e : Registry().routers)
    if (e && e->isRunning()) return e.get();
  return nullptr;
}

void PointerRouter::OnCreate() { Registry().routers.emplace_back(this); }

void PointerRouter::OnTeardown() {
  std::erase_if(Registry().routers, [this](const Ref<PointerRouter>& e) { return !e || e.get() == this; });
}

void PointerRouter::OnTurnOff() { Forget(); }

void PointerRouter::HitTestAll(glm::vec2 point, std::vector<PointerHit>& results) const {
  results.clear();
  Canvas::All(_canvases);
  // Canvases are walked in reverse, so the hits of the last one listed come first and FrontHit can
  // take the first element.
  for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) (*it)->HitTest(point, results);
}

PointerHit PointerRouter::FrontHit(glm::vec2 position) {
  HitTestAll(position, _hits);
  return _hits.empty() ? PointerHit{} : _hits.front();
}

void PointerRouter::Update() {
  // A scene may end up with two (each part of it making sure there is one): only the first
  // handles the pointer, or every click would land twice.
  if (current() != this) return;
  const PointerState& pointer = Input::Pointer();
  // Hit tests want this frame's layout. A frame without touches lays out only canvases new
  // or resized since their last layout (drawing lays its canvases out itself).
  if (_tracking && ScreenSize() != _pressScreen) Cancel();
  // Cancel clears _tracking, so a pointer still held after a resize leaves here until it is
  // pressed anew.
  if (!pointer.pressed && !_tracking) {
    Canvas::UpdateStaleLayouts();
    return;
  }
  Canvas::UpdateAllLayouts();
  glm::vec2 position = InterfacePointFromWindow(pointer.position);
  glm::vec2 pressedAt = InterfacePointFromWindow(pointer.pressPosition);

  // Released and pressed again within one frame: finish the old press first.
  if (pointer.pressed && pointer.released && pointer.down) {
    if (_tracking) Release(position);
    Press(pressedAt);
    // Press starts at the press point, so later movement in the same frame is replayed: pressed at
    // x 100 and now at 115, this Move has a delta of 15 and can already begin a drag.
    if (pressedAt != position) Move(position);
    return;
  }
  if (pointer.pressed) Press(pressedAt);
  if (!_tracking) return;
  if (pointer.released)
    Release(position);
  else
    Move(position);
}

void PointerRouter::Refresh() {
  _data.pressedObject = _press.get();
  _data.draggedObject = _drag.get();
  _data.router = this;
}

void PointerRouter::Press(glm::vec2 position) {
  if (_tracking) Release(position);
  _tracking = true;
  _lastPosition = position;
  _pressScreen = ScreenSize();
  _data = PointerEvent{};
  _data.position = position;
  _data.pressPoint = position;
  _data.stillATap = true;
  _data.hitNow = FrontHit(position);
  _data.hitAtPress = _data.hitNow;
  _data.router = this;

  SceneObject* hit = _data.hitNow.object;
  SceneObject* press = events::ExecuteHierarchy<PressListener>(hit, _data, &PressListener::OnPress,
                                                                     "OnPress");
  // A tap handler found this way gets no OnPress call, but it becomes the press target so that
  // Release can match it for a tap.
  if (!press) press = events::FindHandlerObject<TapListener>(hit);
  _press.reset(press);
  _drag.reset(events::FindHandlerObject<DragMoveListener>(hit));
  // OnPress has already run with both targets null in the event; they are filled in from here on.
  Refresh();
}

void PointerRouter::Move(glm::vec2 position) {
  _data.delta = position - _lastPosition;
  _data.position = position;
  _lastPosition = position;
  _data.hitNow = FrontHit(position);
  Refresh();

  // The distance is measured straight from the press point, not along the path: an offset of (6,
  // 8) is 10 long and begins a drag at the default distance. With no drag target, the press stays
  // a tap however far it moves.
  if (!_data.dragging && _drag && glm::length(position - _data.pressPoint) >= dragDistance) {
    _data.dragging = true;
    _data.stillATap = false;
    events::Execute<DragStartListener>(_drag.get(), _data, &DragStartListener::OnDragStart, "OnDragStart");
    // The press target is let go after its OnRelease, so the final Release does not send it a
    // second one.
    if (_press && _press.get() != _drag.get()) {
      events::Execute<ReleaseListener>(_press.get(), _data, &ReleaseListener::OnRelease, "OnRelease");
      _press.reset();
    }
    Refresh();
  }
  if (_data.dragging && _drag && _data.delta != glm::vec2(0.0f))
    events::Execute<DragMoveListener>(_drag.get(), _data, &DragMoveListener::OnDragMove, "OnDragMove");
}

void PointerRouter::Release(glm::vec2 position) {
  // Moving first updates the hit and lets a drag begin in the release frame itself, in which case
  // stillATap is already false below.
  Move(position);
  SceneObject* hit = _data.hitNow.object;
  SceneObject* press = _press.get();
  if (press) events::Execute<ReleaseListener>(press, _data, &ReleaseListener::OnRelease, "OnRelease");
  if (press && _data.stillATap && events::FindHandlerObject<TapListener>(hit) == press)
    events::Execute<TapListener>(press, _data, &TapListener::OnTap, "OnTap");
  if (_data.dragging) {
    events::ExecuteHierarchy<DropListener>(hit, _data, &DropListener::OnDropHere, "OnDropHere");
    if (_drag) events::Execute<DragEndListener>(_drag.get(), _data, &DragEndListener::OnDragEnd, "OnDragEnd");
  }
  Forget();
}

void PointerRouter::Cancel() {
  // The flags are set before the handlers run so they can tell this ending from a real release.
  // Position and hit stay as last seen.
  _data.cancelled = true;
  _data.stillATap = false;
  Refresh();
  if (_press) events::Execute<ReleaseListener>(_press.get(), _data, &ReleaseListener::OnRelease, "OnRelease");
  if (_data.dragging && _drag) events::Execute<DragEndListener>(_drag.get(), _data, &DragEndListener::OnDragEnd, "OnDragEnd");
  Forget();
}

// Positions, hits and the cancelled flag stay in _data and can be read through pointerData until
// the next Press resets it.
void PointerRouter::Forget() {
  _tracking = false;
  _press.reset();
  _drag.reset();
  _data.pressedObject = nullptr;
  _data.draggedObject = nullptr;
  _data.dragging = false;
  _data.stillATap = false;
}

}  // namespace platform::ui
