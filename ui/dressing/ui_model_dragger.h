#pragma once
// Moves a part card with the finger, watches whether the finger is over the drop zone (the
// interface object named "ModelRect") and tells the nearest drop handler above the card.
// On release the card goes back to its place.
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/pointer_hit.h"
#include "platform/ui/rect_layout.h"

namespace platform::ui {
class PointerRouter;
}

namespace Client::Players {
class CharacterPartModel;
}

namespace Client::Controllers {

class IUiModelDraggedDropHandler;

class UiModelDragger : public platform::Component,
                       public platform::ui::DragStartListener,
                       public platform::ui::DragMoveListener,
                       public platform::ui::DragEndListener {
 public:
  static constexpr const char* kModelRectName = "ModelRect";

  // Authored: the visual that follows the finger.
  platform::Ref<platform::ui::RectLayout> _cardVisual;

  // What the card stands for; null on cards that stand for nothing.
  Players::CharacterPartModel* attachedObject() const { return _attachedObject; }
  void setAttachedObject(Players::CharacterPartModel* value) { _attachedObject = value; }
  bool containsModelRect() const { return _containsModelRect; }

  void OnDragStart(platform::ui::PointerEvent& eventData) override;
  void OnDragMove(platform::ui::PointerEvent& eventData) override;
  void OnDragEnd(platform::ui::PointerEvent& eventData) override;

 protected:
  void OnCreate() override;

 private:
  bool ContainsModelRect(const platform::ui::PointerEvent& eventData) const;
  IUiModelDraggedDropHandler* Handler() const;
  // One list for every dragger: the hit test runs on every drag movement.
  static std::vector<platform::ui::PointerHit>& CacheHitList();

  Players::CharacterPartModel* _attachedObject = nullptr;
  glm::vec2 _startPosition{0.0f};
  platform::Ref<platform::ui::PointerRouter> _router;
  bool _containsModelRect = false;
};

}  // namespace Client::Controllers
