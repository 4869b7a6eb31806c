/*
 * Compares the hand's lowest reach with the canvas rect's bottom after the frame's updates, and
 * writes a half turn or none only when the answer changes.
 */
#include "ui/tutorial/hand_on_screen.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_layout.h"

namespace Client::View {

void HandOnScreen::AfterUpdate() {
  auto* rect = sceneObject()->Get<platform::ui::RectLayout>();
  auto* canvas = sceneObject()->FindComponentUpward<platform::ui::Canvas>();
  if (!rect || !canvas) return;
  glm::vec2 tip = canvas->InterfaceToCanvas(rect->position());
  // Measured as if unturned: pivot 1, height 200 and scale 1.2 reach 240 below the tip.
  float hanging = rect->pivot.y * rect->size.y * largestScale;
  bool turn = tip.y - hanging < canvas->rect().min.y;
  if (turn == _turned) return;
  _turned = turn;
  sceneObject()->setLocalRotation(turn ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)) : glm::quat(1, 0, 0, 0));
}

}  // namespace Client::View
