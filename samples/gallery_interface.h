#pragma once
// The gallery's interface layer: the art kit (emblems, flags, coin, pointer, buttons, panel,
// badges), text in its alignments, fills, a rotated and a greyscale sprite, and a part card
// with a 3D model in it.
#include "platform/component.h"
#include "platform/render/ui_overlay.h"

namespace samples {

class GalleryInterface : public platform::Component, public platform::UiOverlayProvider {
 public:
  platform::Ref<platform::SceneObject> _cardModel;

  void BuildUi(platform::UiDrawList& list, glm::vec2 screenSize) override;

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
};

}  // namespace samples
