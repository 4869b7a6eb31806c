#include "platform/object_pool.h"

#include "platform/engine.h"

namespace platform {

SceneObject* ObjectPool::Take(const glm::vec3& position, const glm::quat& rotation) {
  while (!_parked.empty()) {
    SceneObject* object = _parked.back().get();
    _parked.pop_back();
    if (!object) continue;
    object->setPosition(position);
    object->setRotation(rotation);
    object->SetActive(true);
    return object;
  }
  return Spawn(*_source, position, rotation);
}

void ObjectPool::Park(SceneObject* object) {
  if (!object || !object->activeSelf()) return;
  object->SetActive(false);
  // Make room once: parking in a steady fight reuses the slots the objects left.
  if (_parked.size() == _parked.capacity()) _parked.reserve(_parked.size() * 2 + 8);
  _parked.emplace_back(object);
}

}  // namespace platform
