#pragma once
// The components of one object that implement an interface, looked up by interface again only
// when the object's components changed: a look-up across to an interface asks the type records
// every time it finds one, and some are made every frame.
#include <span>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/scene_object.h"

namespace platform {

template <class T>
class Implementers {
 public:
  struct Found {
    Component* component;
    T* as;
  };

  // Room for the components of most objects, taken when the holder is made: looking an object
  // over mid-fight (a super attack adds a component) then takes no heap.
  Implementers() {
    _components.reserve(kRoom);
    _found.reserve(kRoom);
  }

  // Those of `object`'s components that implement T, in the object's order.
  std::span<const Found> Of(SceneObject& object) {
    if (!Unchanged(object)) LookOver(object);
    return _found;
  }

 private:
  bool Unchanged(const SceneObject& object) const {
    if (_object.get() != &object || static_cast<int>(_components.size()) != object.componentCount()) return false;
    for (int i = 0; i < object.componentCount(); ++i)
      if (_components[static_cast<size_t>(i)].get() != object.component(i)) return false;
    return true;
  }

  void LookOver(SceneObject& object) {
    _object.reset(&object);
    _components.clear();
    _found.clear();
    for (int i = 0; i < object.componentCount(); ++i) {
      Component* c = object.component(i);
      _components.emplace_back(c);
      if (T* as = FastCast<T>(c)) _found.push_back({c, as});
    }
  }

  static constexpr size_t kRoom = 16;
  Ref<SceneObject> _object;
  std::vector<Ref<Component>> _components;  // as they were when looked over
  std::vector<Found> _found;
};

}  // namespace platform
