#pragma once
// Base of everything the interface draws (images, text). A graphic is what the pointer hits:
// its object's rectangle, when `raycastTarget` is on.
#include <glm/vec4.hpp>

#include "platform/component.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

class Canvas;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  // A multiplier on `color` through which controls show their state (a pressed button).
  glm::vec4 stateColor() const { return _stateColor; }
  void setStateColor(glm::vec4 multiplier) { _stateColor = multiplier; }
  glm::vec4 drawColor() const { return color * _stateColor; }

  // Where the last layout pass of its canvas put it.
  const Rect& layoutRect() const { return _rect; }
  const Affine2& layoutToScreen() const { return _toScreen; }
  int depth() const { return _depth; }
  Canvas* canvas() const { return _canvas; }
  bool ContainsScreenPoint(glm::vec2 screenPoint) const { return _rect.Contains(_fromScreen.Apply(screenPoint)); }

 private:
  friend class Canvas;
  glm::vec4 _stateColor{1.0f};
  Rect _rect;
  Affine2 _toScreen;
  Affine2 _fromScreen;
  int _depth = -1;
  Canvas* _canvas = nullptr;
};

}  // namespace platform::ui
