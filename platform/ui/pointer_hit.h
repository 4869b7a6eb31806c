#pragma once
// One interface object under the pointer.
#include <glm/vec2.hpp>

namespace platform {
class SceneObject;
}

namespace platform::ui {

class Canvas;
class Graphic;

struct PointerHit {
  SceneObject* object = nullptr;  // the hit graphic's scene object
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int depth = 0;                  // drawing position in its canvas; higher is in front
  glm::vec2 position{0.0f};      // interface point that was tested

  bool valid() const { return object != nullptr; }
};

}  // namespace platform::ui
