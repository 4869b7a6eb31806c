/*
 * Recomputes both camera points from the two fighters' positions at each AfterUpdate, and leaves a
 * point where it is if a fighter is missing.
 */
#include "battle/overlays/camera_fighting_points.h"

#include <algorithm>

namespace Client {

void CameraFightingLookAtPoint::AfterUpdate() {
  if (!_characterA || !_characterB) return;
  glm::vec3 a = _characterA->position();
  glm::vec3 b = _characterB->position();
  sceneObject()->setPosition(a + (b - a) * std::clamp(_weight, 0.0f, 1.0f));
}

void CameraFightingPositionPoint::AfterUpdate() {
  if (!_characterA || !_characterB) return;
  glm::vec3 a = _characterA->position();
  glm::vec3 b = _characterB->position();
  float d = glm::distance(a, b);
  glm::quat r = platform::LookAlong(a - b);
  sceneObject()->setRotation(r);
  glm::vec3 middle = (a + b) * 0.5f;
  glm::vec3 left = r * glm::vec3(-1, 0, 0);
  // With the default _z and _y, fighters 4 apart put the point 5.8 to the side and 5 up.
  sceneObject()->setPosition(middle + left * (1.2f * d + _z) + glm::vec3(0, d + _y, 0));
}

}  // namespace Client
