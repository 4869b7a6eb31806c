#pragma once
// A second placement for the RectLayout on the same object, taken while its canvas lays out a
// landscape screen (wider than tall). The RectLayout's own placement stands for portrait; each
// is kept aside while the other is in use, so turning the screen back and forth loses neither.
// `landscapeScale` multiplies the object's local scale in landscape.
#include <glm/vec3.hpp>

#include "platform/component.h"
#include "platform/ui/rect_layout.h"

namespace platform::ui {

class LandscapePlacement final : public Component {
 public:
  RectPlacement landscape;
  float landscapeScale = 1.0f;

  // Puts the placement of that shape on `rect` (the canvas calls it as it lays out).
  void Apply(RectLayout& rect, bool isLandscape);

 protected:
  // An object shown while hidden from the layout takes the screen's shape at once.
  void OnTurnOn() override;

 private:
  RectPlacement _portrait;
  glm::vec3 _portraitScale{1.0f};
  bool _inLandscape = false;
};

}  // namespace platform::ui
