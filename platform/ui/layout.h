#pragma once
// How interface objects are placed: the frame (rectangle and placement on the screen) of any
// object below a canvas, worked out from its parents. Canvas::UpdateLayout runs the same rules
// top-down for a whole canvas at once.
#include "platform/scene_object.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

struct Frame {
  Rect rect;         // in the object's own space
  Affine2 toInterface;  // the object's own space to interface points
};

// The frame of the screen itself, for objects that are under no canvas.
Frame ScreenFrame();
// The frame of `object` now, walking up to its canvas (or to the screen).
Frame SolveFrame(const SceneObject& object);
// The frame of `child` inside its parent's frame, with the pivot at `localPosition`.
Frame ChildFrame(const Frame& parent, const SceneObject& child, const Rect& childRect, glm::vec2 localPosition);
// The local rotation and scale of an object as a 2D placement (its x and y axes projected).
Affine2 LocalLinear(const SceneObject& object);

class RectLayout;

// The rectangle, in the parent's space, that `rect`'s anchors measure: the parent's, or the
// whole screen's for a rect anchored to the screen.
Rect AnchorArea(const Frame& parent, const RectLayout& rect);

struct ChildPlacement {
  Rect rect;
  glm::vec2 localPosition;
};
// Where `child` sits in its parent's frame: its own rect placement, a row container's
// arrangement, or, without a RectLayout, its local position with the parent's rectangle.
ChildPlacement PlaceChild(const Frame& parent, const SceneObject& child);

}  // namespace platform::ui
