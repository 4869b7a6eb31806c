#pragma once
// A part card that follows the finger while dragged, lights the drop zone (the object named
// "ModelRect") while over it, and on release goes back to its place, reporting a drop when
// released over the zone.
#include <vector>

#include "platform/component.h"
#include "platform/ui/event_handlers.h"

namespace content {

class SampleScreen;

class SampleCard : public platform::Component,
                   public platform::ui::IBeginDragHandler,
                   public platform::ui::IDragHandler,
                   public platform::ui::IEndDragHandler {
 public:
  platform::Ref<SampleScreen> _screen;

  void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
  void OnDrag(platform::ui::PointerEventData& eventData) override;
  void OnEndDrag(platform::ui::PointerEventData& eventData) override;

 private:
  bool OverZone(const platform::ui::PointerEventData& eventData);

  glm::vec2 _startPosition{0.0f};
  std::vector<platform::ui::RaycastResult> _hits;
};

}  // namespace content
