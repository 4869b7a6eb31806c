/*
 * Lets a finger drag a card and reports to the nearest handler above it when the pointer crosses
 * the drop zone or lets go inside it. Each move shifts the card, hit-tests the pointer and
 * compares the result with _containsModelRect, so the handler hears of changes only. The release
 * puts the card back and ends any hover before the drop is reported.
 */
#include "ui/dressing/ui_model_dragger.h"

#include "platform/ui/pointer_router.h"
#include "platform/ui/layout.h"
#include "ui/dressing/i_ui_model_dragged_drop_handler.h"

namespace Client::Controllers {

using platform::ui::PointerEvent;

std::vector<platform::ui::PointerHit>& UiModelDragger::CacheHitList() {
  static std::vector<platform::ui::PointerHit> list = [] {
    std::vector<platform::ui::PointerHit> made;
    made.reserve(64);
    return made;
  }();
  return list;
}

void UiModelDragger::OnCreate() { _router.reset(platform::ui::PointerRouter::current()); }

IUiModelDraggedDropHandler* UiModelDragger::Handler() const {
  return sceneObject()->FindComponentUpward<IUiModelDraggedDropHandler>();
}

void UiModelDragger::OnDragStart(PointerEvent&) {
  if (_cardVisual) _startPosition = _cardVisual->anchorOffset;
  _containsModelRect = false;
  // Sent without a preceding enter, so a drag starts with the handler's hover state cleared.
  if (IUiModelDraggedDropHandler* handler = Handler()) handler->OnModelRectExit(this);
}

void UiModelDragger::OnDragMove(PointerEvent& eventData) {
  if (_cardVisual) {
    // The pointer moves in screen pixels; the card in its parent's units (canvas units,
    // scaled to the window), so the card stays under the finger at every window size.
    const platform::SceneObject* parent = _cardVisual->sceneObject()->parent();
    platform::ui::Frame frame = parent ? platform::ui::SolveFrame(*parent) : platform::ui::ScreenFrame();
    // Only the movement is converted, not a position: where one canvas unit covers half a pixel, a
    // delta of 10 pixels moves the card 20 units.
    _cardVisual->anchorOffset += frame.toInterface.Inverse().ApplyVector(eventData.delta);
  }
  bool contains = ContainsModelRect(eventData);
  if (contains == _containsModelRect) return;
  _containsModelRect = contains;
  IUiModelDraggedDropHandler* handler = Handler();
  if (!handler) return;
  if (contains)
    handler->OnModelRectEnter(this);
  else
    handler->OnModelRectExit(this);
}

void UiModelDragger::OnDragEnd(PointerEvent& eventData) {
  if (_cardVisual) _cardVisual->anchorOffset = _startPosition;
  IUiModelDraggedDropHandler* handler = Handler();
  if (_containsModelRect) {
    _containsModelRect = false;
    if (handler) handler->OnModelRectExit(this);
  }
  // A drag cut short by a turn of the screen only puts the card back.
  if (!eventData.cancelled && ContainsModelRect(eventData) && handler) handler->OnDrop(this);
}

bool UiModelDragger::ContainsModelRect(const PointerEvent& eventData) const {
  platform::ui::PointerRouter* events = _router ? _router.get() : eventData.router;
  if (!events) return false;
  auto& hits = CacheHitList();
  events->HitTestAll(eventData.position, hits);
  for (const auto& hit : hits)
    if (hit.object && hit.object->name() == kModelRectName) return true;
  return false;
}

}  // namespace Client::Controllers
