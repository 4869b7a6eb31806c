/*
 * Each drag runs begin, move and end: the first stores the anchored position that the last
 * restores, and one raycast helper answers both for the lighting during the move and for the drop
 * at release.
 */
#include "content/gallery/sample_card.h"

#include "content/gallery/sample_screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace content {

using platform::ui::PointerEventData;
using platform::ui::RectTransform;

void SampleCard::OnBeginDrag(PointerEventData&) {
  _startPosition = sceneObject()->GetComponent<RectTransform>()->anchoredPosition;
}

void SampleCard::OnDrag(PointerEventData& eventData) {
  // Moving through interface points keeps the card under the finger at any canvas scale.
  auto* rt = sceneObject()->GetComponent<RectTransform>();
  rt->setPosition(rt->position() + eventData.delta);
  if (_screen) _screen->SetZoneLit(OverZone(eventData));
}

void SampleCard::OnEndDrag(PointerEventData& eventData) {
  // The card is put back before the screen hears of the drop, and even when there is no screen.
  sceneObject()->GetComponent<RectTransform>()->anchoredPosition = _startPosition;
  if (!_screen) return;
  _screen->SetZoneLit(false);
  if (OverZone(eventData)) _screen->CardDropped();
}

bool SampleCard::OverZone(const PointerEventData& eventData) {
  if (!eventData.eventSystem) return false;
  // The whole hit list is searched, as the dragged card may itself lie above the zone.
  eventData.eventSystem->RaycastAll(eventData.position, _hits);
  for (const auto& hit : _hits)
    if (hit.object->name() == "ModelRect") return true;
  return false;
}

}  // namespace content
