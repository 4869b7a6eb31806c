#pragma once
// Objects made from one template and reused: a parked object is switched off and woken again
// by the next Take, so effects shown many times a fight cost no creation or heap memory once
// the first few exist. Parked objects stay in their scene and go with it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "platform/scene.h"
#include "platform/scene_object.h"

namespace platform {

class ObjectPool {
 public:
  explicit ObjectPool(const Template& source) : _source(&source) {}

  // A parked object placed and switched on, or a new one spawned from the template.
  SceneObject* Take(const glm::vec3& position, const glm::quat& rotation);
  // Switches the object off and keeps it for a later Take.
  void Park(SceneObject* object);

 private:
  const Template* _source;
  std::vector<Ref<SceneObject>> _parked;  // null once their scene is gone
};

}  // namespace platform
