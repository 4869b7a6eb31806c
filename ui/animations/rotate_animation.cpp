#include "ui/animations/rotate_animation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/time.h"

namespace Client::Animations {

void RotateAnimation::Update() {
  glm::vec3 step = glm::radians(_speed * platform::GameTime::delta());
  // Turned about z first, then x, then y, all in the object's own space.
  glm::quat turn = glm::angleAxis(step.y, glm::vec3(0, 1, 0)) * glm::angleAxis(step.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(step.z, glm::vec3(0, 0, 1));
  platform::SceneObject* object = sceneObject();
  object->setLocalRotation(glm::normalize(object->localRotation() * turn));
}

}  // namespace Client::Animations
