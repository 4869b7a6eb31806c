#pragma once
// Turns the primary pointer into interface events, once per frame in its Update (so scripted
// runs are deterministic). Switched off, no interface object receives anything and a press in
// progress is forgotten.
//
// Per frame: the canvases are laid out, then
//   press:   where the pointer went down (moves or the release may follow within the frame),
//            PointerDown to the nearest down handler above the front-most hit; the press object
//            is that one, else the nearest click handler; the drag object (nearest drag handler)
//            is chosen now.
//   move:    once the pointer is `dragDistance` pixels from where it went down, BeginDrag to the
//            drag object (and PointerUp to the press object if it is another one); the press is
//            no longer a click. While dragging, Drag with the frame's movement.
//   release: PointerUp to the press object; PointerClick when it is also the nearest click
//            handler above the front-most hit and no drag began; while dragging, Drop to the
//            nearest drop handler above the hit, then EndDrag to the drag object.
//   resize:  the screen changing size (a turn, a resized window) while the pointer is held ends
//            the press and the drag where they stand: PointerUp and EndDrag, marked cancelled,
//            with no click and no drop. The finger must lift and touch again.
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/pointer_hit.h"

namespace platform::ui {

class PointerRouter : public Component {
 public:
  float dragDistance = 10.0f;  // screen pixels

  // The first enabled event system of the current engine, or null.
  static PointerRouter* current();

  // Every interface object under `point` that takes touches, front to back across all
  // canvases. Placement is that of the latest layout pass (this frame's, inside event handlers).
  void HitTestAll(glm::vec2 point, std::vector<PointerHit>& results) const;

  // The pointer as this event system last saw it.
  const PointerEvent& pointerData() const { return _data; }
  bool pointerHeld() const { return _tracking; }

 protected:
  void OnCreate() override;
  void OnTurnOff() override;
  void OnTeardown() override;
  void Update() override;

 private:
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(glm::vec2 position);
  void Cancel();
  void Forget();
  void Refresh();
  PointerHit FrontHit(glm::vec2 position);

  PointerEvent _data;
  Ref<SceneObject> _press;
  Ref<SceneObject> _drag;
  bool _tracking = false;
  glm::vec2 _lastPosition{0.0f};
  glm::vec2 _pressScreen{0.0f};  // the screen's size at the press
  std::vector<PointerHit> _hits;
  mutable std::vector<Canvas*> _canvases;  // kept buffer of HitTestAll
};

}  // namespace platform::ui
