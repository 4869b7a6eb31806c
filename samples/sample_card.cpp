/*
 * Lets a card be dragged onto a drop zone: it follows the pointer, lights the zone while over it,
 * and on release returns to its starting place, telling the screen if it was dropped there.
 */
#include "samples/sample_card.h"

#include "samples/sample_screen.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_layout.h"

namespace samples {

using platform::ui::PointerEvent;
using platform::ui::RectLayout;

void SampleCard::OnDragStart(PointerEvent&) {
  _startPosition = sceneObject()->Get<RectLayout>()->anchorOffset;
}

void SampleCard::OnDragMove(PointerEvent& eventData) {
  // Moving through interface points keeps the card under the finger at any canvas scale.
  auto* rt = sceneObject()->Get<RectLayout>();
  rt->setPosition(rt->position() + eventData.delta);
  if (_screen) _screen->SetZoneLit(OverZone(eventData));
}

void SampleCard::OnDragEnd(PointerEvent& eventData) {
  sceneObject()->Get<RectLayout>()->anchorOffset = _startPosition;
  if (!_screen) return;
  _screen->SetZoneLit(false);
  // A cancelled drag still puts the card back and the light out, but never counts as a drop.
  if (!eventData.cancelled && OverZone(eventData)) _screen->CardDropped();
}

bool SampleCard::OverZone(const PointerEvent& eventData) {
  if (!eventData.router) return false;
  // Looks through all hits, since the dragged card itself lies under the pointer.
  eventData.router->HitTestAll(eventData.position, _hits);
  for (const auto& hit : _hits)
    if (hit.object->name() == "ModelRect") return true;
  return false;
}

}  // namespace samples
