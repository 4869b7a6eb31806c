/*
 * Swaps a rect's placement and its object's scale when the screen changes shape, saving the
 * outgoing placement for the way back.
 */
#include "platform/ui/landscape_placement.h"

#include "platform/ui/canvas.h"

namespace platform::ui {

void LandscapePlacement::OnTurnOn() {
  if (auto* rect = sceneObject()->Get<RectLayout>()) Apply(*rect, Canvas::landscape());
}

void LandscapePlacement::Apply(RectLayout& rect, bool isLandscape) {
  // A repeated call must stop here, or the landscape placement would be saved as the portrait one.
  if (isLandscape == _inLandscape) return;
  _inLandscape = isLandscape;
  SceneObject* owner = sceneObject();
  if (isLandscape) {
    _portrait = rect.placement();
    _portraitScale = owner->localScale();
    rect.Place(landscape);
    owner->setLocalScale({_portraitScale.x * landscapeScale, _portraitScale.y * landscapeScale, _portraitScale.z});
  } else {
    landscape = rect.placement();
    rect.Place(_portrait);
    owner->setLocalScale(_portraitScale);
  }
}

}  // namespace platform::ui
