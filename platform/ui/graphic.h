#pragma once
// Base of everything the interface draws (images, text, models). A graphic is what the pointer
// hits: its object's rectangle, when `hittable` is on. A plain Graphic draws nothing: an
// invisible touch area.
#include <glm/vec4.hpp>

#include <array>

#include "platform/component.h"
#include "platform/ui/geometry.h"

namespace platform {
class UiDrawList;
struct UiRect;
}

namespace platform::ui {

class Canvas;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool hittable = true;

  // A multiplier on `color` through which controls show their state (a pressed button).
  glm::vec4 stateColor() const { return _stateColor; }
  void setStateColor(glm::vec4 multiplier) { _stateColor = multiplier; }
  glm::vec4 drawColor() const { return color * _stateColor; }

  // Where the last layout pass of its canvas put it.
  const Rect& layoutRect() const { return _rect; }
  const Affine2& layoutToInterface() const { return _toInterface; }
  int depth() const { return _depth; }
  Canvas* canvas() const { return _canvas; }
  bool ContainsPoint(glm::vec2 point) const { return _rect.Contains(_fromInterface.Apply(point)); }

  // Adds this graphic's drawing, at the placement of the last layout pass.
  virtual void Draw(UiDrawList& list) const;

 protected:
  // A rectangle of this graphic's own space as window-pixel corners (top-left, top-right,
  // bottom-right, bottom-left of the rectangle as it stands upright).
  std::array<glm::vec2, 4> WindowCorners(const Rect& local) const;
  // The upright window-pixel box around that rectangle as placed.
  UiRect WindowBounds(const Rect& local) const;
  // Window pixels per unit of this graphic's own space (its canvas scale and local scale).
  float pixelsPerUnit() const;

 private:
  friend class Canvas;
  glm::vec4 _stateColor{1.0f};
  Rect _rect;
  Affine2 _toInterface;
  Affine2 _fromInterface;
  int _depth = -1;
  Canvas* _canvas = nullptr;
};

}  // namespace platform::ui
