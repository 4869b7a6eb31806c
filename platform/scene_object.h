#pragma once
// A node of a scene: name, activation, parent and children, placement and components.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace platform {

class Template;

class Component;
class Scene;

class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene* scene() const { return _scene; }

  // Hierarchy. Children are owned by their parent, roots by their scene.
  SceneObject* parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  SceneObject* child(int index) const { return _children[index].get(); }
  SceneObject* FindChild(std::string_view name) const;
  // A path of child names separated by '/', below this object ("Arm/Hand").
  SceneObject* Find(std::string_view path) const;
  void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
  int indexInParent() const;
  void SetIndexInParent(int index);
  void MakeLastChild();
  bool IsChildOf(const SceneObject* ancestor) const;
  // The template this object was spawned from, or null: what a copy of it is built from.
  const Template* spawnedFrom() const { return _spawnedFrom; }

  // Activation: isOn is this object's own switch; activeInTree also needs every ancestor on.
  bool isOn() const { return _on; }
  bool activeInTree() const { return _activeInTree; }
  void SetOn(bool active);

  // Placement in the parent's space, and conversions to and from world space.
  // Axes: x right, y up, z forward (left-handed, as in most game engines).
  const glm::vec3& localPosition() const { return _localPosition; }
  const glm::quat& localRotation() const { return _localRotation; }
  const glm::vec3& localScale() const { return _localScale; }
  void setLocalPosition(const glm::vec3& p) { _localPosition = p; ++s_placementChanges; }
  void setLocalRotation(const glm::quat& r) { _localRotation = r; ++s_placementChanges; }
  void setLocalScale(const glm::vec3& s) { _localScale = s; ++s_placementChanges; }
  // Rises with every change of any object's placement, parent or existence: placements
  // worked out at one count still hold while it stays.
  static uint64_t placementChanges() { return s_placementChanges; }

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 position() const;
  void setPosition(const glm::vec3& worldPosition);
  glm::quat rotation() const;
  void setRotation(const glm::quat& worldRotation);
  glm::vec3 worldScale() const;
  void SetPose(const glm::vec3& p, const glm::quat& r) { setPosition(p); setRotation(r); }

  glm::vec3 LocalToWorldPoint(const glm::vec3& local) const;
  glm::vec3 WorldToLocalPoint(const glm::vec3& world) const;
  glm::vec3 LocalToWorldDirection(const glm::vec3& local) const;
  glm::vec3 WorldToLocalDirection(const glm::vec3& world) const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  // Turn so that the forward axis points along `direction`, keeping the world's up.
  void setForward(const glm::vec3& direction);
  // Turn by the shortest arc that brings the up axis onto `direction`.
  void setUp(const glm::vec3& direction);

  // Components. Creation and enable steps of a component added while a scene or template
  // is being built run when the build ends; otherwise at once (when the object is active).
  template <class T, class... Args>
  T* Attach(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachOwned(std::move(component));
    return raw;
  }
  // Look-ups leave out components whose creation step failed: they hold what they never found.
  template <class T>
  T* Get() const {
    for (auto& c : _components)
      if (auto* t = Usable<T>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (auto& c : _components)
      if (auto* t = Usable<T>(c)) found.push_back(t);
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  T* FindComponentUpward() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (auto* t = o->Get<T>()) return t;
    return nullptr;
  }
  // This object first, then its descendants, depth first.
  template <class T>
  T* FindComponentDownward(bool includeInactive = false) const {
    if (!includeInactive && !_activeInTree) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& c : _children)
      if (auto* t = c->FindComponentDownward<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void FindComponentsDownward(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInTree) return;
    for (auto& c : _components)
      if (auto* t = Usable<T>(c)) out.push_back(t);
    for (auto& c : _children) c->FindComponentsDownward<T>(out, includeInactive);
  }
  int componentCount() const { return static_cast<int>(_components.size()); }
  Component* component(int index) const { return _components[index].get(); }

  // Calls OnMessage(message) on every running component of this object.
  // Returns whether any of them handled it; nothing handling it is not an error.
  bool Notify(std::string_view message);

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;

  template <class T>
  static T* Usable(const std::unique_ptr<Component>& component) {
    auto* t = FastCast<T>(component.get());
    return t && !HasFailed(component.get()) ? t : nullptr;
  }
  static bool HasFailed(const Component* component);

  void AttachOwned(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  void CollectSubtree(std::vector<SceneObject*>& out);
  std::unique_ptr<SceneObject> DetachFromParent();
  void AdoptChild(std::unique_ptr<SceneObject> child);
  void SetSceneRecursive(Scene* scene);

  static inline uint64_t s_placementChanges = 0;

  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _on = true;
  bool _activeInTree = false;  // true once placed in a scene under active ancestors
  bool _destroyPending = false;
  const Template* _spawnedFrom = nullptr;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

// Rotation whose forward (+z) looks along `forward`, with `up` as the up hint.
glm::quat LookAlong(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat TurnToward(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat RotationBetween(const glm::vec3& from, const glm::vec3& to);

}  // namespace platform
