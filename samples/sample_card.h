#pragma once
// A part card that follows the finger while dragged, lights the drop zone (the object named
// "ModelRect") while over it, and on release goes back to its place, reporting a drop when
// released over the zone.
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_listeners.h"

namespace samples {

class SampleScreen;

class SampleCard : public platform::Component,
                   public platform::ui::DragStartListener,
                   public platform::ui::DragMoveListener,
                   public platform::ui::DragEndListener {
 public:
  platform::Ref<SampleScreen> _screen;

  void OnDragStart(platform::ui::PointerEvent& eventData) override;
  void OnDragMove(platform::ui::PointerEvent& eventData) override;
  void OnDragEnd(platform::ui::PointerEvent& eventData) override;

 private:
  bool OverZone(const platform::ui::PointerEvent& eventData);

  glm::vec2 _startPosition{0.0f};
  std::vector<platform::ui::PointerHit> _hits;
};

}  // namespace samples
