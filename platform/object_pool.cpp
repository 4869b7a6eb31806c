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

SceneObject* ObjectPool::TakeFor(float lifetime, const glm::vec3& position, const glm::quat& rotation) {
  SceneObject* object = Take(position, rotation);
  auto* timer = object->GetComponent<ParkLater>();
  if (!timer) timer = object->AddComponent<ParkLater>();
  timer->Set(this, Engine::Current().clock().time + lifetime);
  return object;
}

void ParkLater::AfterUpdate() {
  constexpr double kTimeEpsilon = 1e-6;
  if (_pool && Engine::Current().clock().time >= _dueTime - kTimeEpsilon) _pool->Park(sceneObject());
}

void ObjectPool::Park(SceneObject* object) {
  if (!object || !object->activeSelf()) return;
  object->SetActive(false);
  // Make room once: parking in a steady fight reuses the slots the objects left. Objects whose
  // scene is gone give their slots back first, or every level's warm-up would add to the list.
  if (_parked.size() == _parked.capacity()) {
    std::erase_if(_parked, [](const Ref<SceneObject>& parked) { return !parked; });
    if (_parked.size() == _parked.capacity()) _parked.reserve(_parked.size() * 2 + 8);
  }
  _parked.emplace_back(object);
}

void ObjectPool::Warm(int count) {
  for (int i = 0; i < count; ++i) Park(Spawn(*_source));
}

}  // namespace platform
