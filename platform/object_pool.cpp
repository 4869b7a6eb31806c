#include "platform/object_pool.h"

#include <algorithm>
#include <utility>

#include "platform/engine_calls.h"
#include "platform/time.h"

namespace platform {

SceneObject* ObjectPool::Take(const glm::vec3& position, const glm::quat& rotation) {
  while (!_parked.empty()) {
    SceneObject* object = _parked.back().get();
    _parked.pop_back();
    if (!object) continue;
    object->setPosition(position);
    object->setRotation(rotation);
    object->SetOn(true);
    return object;
  }
  return Make(position, rotation);
}

SceneObject* ObjectPool::Make(const glm::vec3& position, const glm::quat& rotation) {
  SceneObject* object = Spawn(*_source, position, rotation);
  object->Attach<ParkLater>();
  return object;
}

SceneObject* ObjectPool::TakeFor(float lifetime, const glm::vec3& position, const glm::quat& rotation) {
  SceneObject* object = Take(position, rotation);
  auto* timer = object->Get<ParkLater>();
  if (!timer) timer = object->Attach<ParkLater>();
  timer->Set(this, GameTime::now() + lifetime);
  return object;
}

void ParkLater::AfterUpdate() {
  constexpr double kTimeEpsilon = 1e-6;
  if (!_pool || GameTime::now() < _dueTime - kTimeEpsilon) return;
  // A later plain Take of the object keeps it until it is parked by hand.
  std::exchange(_pool, nullptr)->Park(sceneObject());
}

void ObjectPool::Park(SceneObject* object) {
  if (!object || !object->isOn()) return;
  object->SetOn(false);
  // Make room once: parking in a steady fight reuses the slots the objects left. Objects whose
  // scene is gone give their slots back first, or every level's warm-up would add to the list.
  if (_parked.size() == _parked.capacity()) {
    std::erase_if(_parked, [](const Ref<SceneObject>& parked) { return !parked; });
    if (_parked.size() == _parked.capacity()) _parked.reserve(_parked.size() * 2 + 8);
  }
  _parked.emplace_back(object);
}

void ObjectPool::Warm(int count) {
  AfterBuild([this, count] {
    auto live = [](const Ref<SceneObject>& parked) { return parked.get() != nullptr; };
    int parked = static_cast<int>(std::count_if(_parked.begin(), _parked.end(), live));
    std::vector<SceneObject*> made;
    for (; parked < count; ++parked) made.push_back(Make(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    for (SceneObject* object : made) Park(object);
  });
}

}  // namespace platform
