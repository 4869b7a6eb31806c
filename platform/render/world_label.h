#pragma once
// Text at a point of the world that always faces the camera (floating damage numbers,
// nicknames). Drawn over the 3D scene, its size shrinking with distance like the world's.
// The object's scale scales it and `color`'s alpha fades it, so templates can animate both.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "platform/component.h"
#include "platform/render/text_layout.h"

namespace platform {

class WorldLabel : public Component {
 public:
  std::string text;
  float fontSize = 0.35f;         // world units per em at scale 1
  glm::vec4 color{1.0f};
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
  float outlineWidth = 0.1f;      // fraction of the font size; 0: none
  glm::vec3 offset{0.0f};         // from the object's position, world axes
  bool keepOnScreen = false;      // slid inward rather than cut off at the screen's edge
  float tallestOnScreen = 0.0f;  // most height drawn, as a fraction of the screen's; 0: no limit
  // The label's centre sits on the point; multi-line text is aligned within its block.
  TextAlign align = TextAlign::Center;

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
};

}  // namespace platform
