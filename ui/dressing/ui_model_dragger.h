#pragma once
// Moves a part card with the finger, watches whether the finger is over the drop zone (the
// interface object named "ModelRect") and tells the nearest drop handler above the card.
// On release the card goes back to its place.
#include <vector>

#include "platform/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/raycast_result.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
class EventSystem;
}

namespace Client::Players {
class CharacterPartModel;
}

namespace Client::Controllers {

class IUiModelDraggedDropHandler;

class UiModelDragger : public platform::Component,
                       public platform::ui::IBeginDragHandler,
                       public platform::ui::IDragHandler,
                       public platform::ui::IEndDragHandler {
 public:
  static constexpr const char* kModelRectName = "ModelRect";

  // Authored: the visual that follows the finger.
  platform::Ref<platform::ui::RectTransform> _cardVisual;

  // What the card stands for; null on cards that stand for nothing.
  Players::CharacterPartModel* attachedObject() const { return _attachedObject; }
  void setAttachedObject(Players::CharacterPartModel* value) { _attachedObject = value; }
  bool containsModelRect() const { return _containsModelRect; }

  void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
  void OnDrag(platform::ui::PointerEventData& eventData) override;
  void OnEndDrag(platform::ui::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  bool ContainsModelRect(const platform::ui::PointerEventData& eventData) const;
  IUiModelDraggedDropHandler* Handler() const;
  // One list for every dragger: the hit test runs on every drag movement.
  static std::vector<platform::ui::RaycastResult>& CacheRaycastList();

  Players::CharacterPartModel* _attachedObject = nullptr;
  glm::vec2 _startPosition{0.0f};
  platform::Ref<platform::ui::EventSystem> _eventSystem;
  bool _containsModelRect = false;
};

}  // namespace Client::Controllers
