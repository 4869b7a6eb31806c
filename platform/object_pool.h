#pragma once
// Objects made from one template and reused: a parked object is switched off and woken again
// by the next Take, so effects shown many times a fight cost no creation or heap memory once
// the first few exist. Parked objects stay in their scene and go with it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace platform {

class ObjectPool {
 public:
  explicit ObjectPool(const Template& source) : _source(&source) {}

  // A parked object placed and switched on, or a new one spawned from the template.
  SceneObject* Take(const glm::vec3& position, const glm::quat& rotation);
  // As Take, parked again `lifetime` seconds of game time later: an effect that plays and
  // goes, in the frame a destroy timed the same would take it.
  SceneObject* TakeFor(float lifetime, const glm::vec3& position, const glm::quat& rotation);
  // Switches the object off and keeps it for a later Take.
  void Park(SceneObject* object);
  // Makes parked objects until `count` are parked, so the first Takes build nothing. Inside a
  // build (a level's) they are made once it closes: their creation steps have run when they
  // are parked, and all of them were on at once, so the lists of what runs and what is drawn
  // have room for them.
  void Warm(int count);
  // Slots held for parked objects, those of scenes that are gone included.
  size_t slotCount() const { return _parked.size(); }

 private:
  SceneObject* Make(const glm::vec3& position, const glm::quat& rotation);

  const Template* _source;
  std::vector<Ref<SceneObject>> _parked;  // null once their scene is gone
};

// One pool per template, for the life of an engine (Local<ObjectPools>()).
class ObjectPools {
 public:
  ObjectPool& For(const Template& source) { return _pools.try_emplace(&source, source).first->second; }

 private:
  std::map<const Template*, ObjectPool> _pools;
};

// Parks its object in its pool when its time is up (ObjectPool::TakeFor), once. Every pooled
// object has one from its making, so a timed take adds nothing.
class ParkLater : public Component {
 public:
  void Set(ObjectPool* pool, double dueTime) {
    _pool = pool;
    _dueTime = dueTime;
  }

 protected:
  void AfterUpdate() override;

 private:
  ObjectPool* _pool = nullptr;
  double _dueTime = 0.0;
};

}  // namespace platform
