#include "ui/dressing/ui_model_dragger.h"

#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "ui/dressing/i_ui_model_dragged_drop_handler.h"

namespace Client::Controllers {

using platform::ui::PointerEventData;

std::vector<platform::ui::RaycastResult>& UiModelDragger::CacheRaycastList() {
  static std::vector<platform::ui::RaycastResult> list = [] {
    std::vector<platform::ui::RaycastResult> made;
    made.reserve(64);
    return made;
  }();
  return list;
}

void UiModelDragger::Awake() { _eventSystem.reset(platform::ui::EventSystem::current()); }

IUiModelDraggedDropHandler* UiModelDragger::Handler() const {
  return sceneObject()->FindComponentUpward<IUiModelDraggedDropHandler>();
}

void UiModelDragger::OnBeginDrag(PointerEventData&) {
  if (_cardVisual) _startPosition = _cardVisual->anchoredPosition;
  _containsModelRect = false;
  if (IUiModelDraggedDropHandler* handler = Handler()) handler->OnModelRectExit(this);
}

void UiModelDragger::OnDrag(PointerEventData& eventData) {
  if (_cardVisual) {
    // The pointer moves in screen pixels; the card in its parent's units (canvas units,
    // scaled to the window), so the card stays under the finger at every window size.
    const platform::SceneObject* parent = _cardVisual->sceneObject()->parent();
    platform::ui::Frame frame = parent ? platform::ui::SolveFrame(*parent) : platform::ui::ScreenFrame();
    _cardVisual->anchoredPosition += frame.toInterface.Inverse().ApplyVector(eventData.delta);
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

void UiModelDragger::OnEndDrag(PointerEventData& eventData) {
  if (_cardVisual) _cardVisual->anchoredPosition = _startPosition;
  IUiModelDraggedDropHandler* handler = Handler();
  if (_containsModelRect) {
    _containsModelRect = false;
    if (handler) handler->OnModelRectExit(this);
  }
  if (ContainsModelRect(eventData) && handler) handler->OnDrop(this);
}

bool UiModelDragger::ContainsModelRect(const PointerEventData& eventData) const {
  platform::ui::EventSystem* events = _eventSystem ? _eventSystem.get() : eventData.eventSystem;
  if (!events) return false;
  auto& hits = CacheRaycastList();
  events->RaycastAll(eventData.position, hits);
  for (const auto& hit : hits)
    if (hit.object && hit.object->name() == kModelRectName) return true;
  return false;
}

}  // namespace Client::Controllers
