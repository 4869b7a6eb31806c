/*
 * Keeps the object tree and derives world placement from it. A parent, or the scene for roots,
 * owns its objects, so moving one hands its unique_ptr from list to list while the raw parent and
 * scene pointers are updated. World values are computed on request by walking up the parents, and
 * world setters convert back to local ones. Each object also caches whether it is active in the
 * tree; the cache is refreshed through the whole subtree before the engine is told of a change.
 */
#include "platform/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {

// A new object may sit where a gone one was: placements kept by address no longer hold.
SceneObject::SceneObject(std::string name) : Object(std::move(name)) { ++s_placementChanges; }

SceneObject::~SceneObject() {
  // Children and components go first, so their weak handles die before ours.
  _children.clear();
  _components.clear();
  ++s_placementChanges;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : _children)
    if (c->name() == name) return c.get();
  return nullptr;
}

// Follows the first child of each name without trying later namesakes. Empty segments are skipped,
// so /A//B finds the same as A/B, and an empty path gives this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (current && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (head.empty()) continue;
    current = current->FindChild(head);
  }
  return const_cast<SceneObject*>(current);
}

// An object counts as its own ancestor here, which lets SetParent refuse both itself and its
// descendants with one test.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (o == ancestor) return true;
  return false;
}

int SceneObject::indexInParent() const {
  if (_parent) {
    for (int i = 0; i < _parent->childCount(); ++i)
      if (_parent->_children[i].get() == this) return i;
  } else if (_scene) {
    for (int i = 0; i < _scene->rootCount(); ++i)
      if (_scene->_roots[i].get() == this) return i;
  }
  return 0;
}

// The index is the final place, counted after removal: moving A to 2 in A B C D leaves B C D, then
// gives B C A D.
void SceneObject::SetIndexInParent(int index) {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  int from = indexInParent();
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  auto moving = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(moving));
}

// The huge index is clamped to the last place.
void SceneObject::MakeLastChild() { SetIndexInParent(1 << 30); }

// Passes ownership to the caller, and dropping the result destroys the object. The scene pointer
// stays set, as SetParent needs it to file the object under the roots.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  auto& list = _parent ? _parent->_children : _scene->_roots;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() != this) continue;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    ++s_placementChanges;
    return self;
  }
  return nullptr;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  ++s_placementChanges;
  child->SetSceneRecursive(_scene);
  _children.push_back(std::move(child));
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& c : _children) c->SetSceneRecursive(scene);
}

// Does nothing when the parent is unchanged or lies inside this object's own subtree, which would
// make a cycle.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
  if (parent == _parent || (parent && parent->IsChildOf(this))) return;
  // World values depend on the old parent, so they are read before detaching.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 scaleBefore = worldScale();
  bool wasActive = _activeInTree;

  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else {
    _scene->_roots.push_back(std::move(self));
  }
  if (keepWorldPlacement) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    glm::vec3 parentScale = _parent ? _parent->worldScale() : glm::vec3(1.0f);
    // Divides per axis: a world scale of 6 under a parent scaled by 2 needs a local scale of 3.
    setLocalScale(scaleBefore / parentScale);
  }

  bool parentActive = !_parent || _parent->_activeInTree;
  // Calls the engine only if the move changes the active state, such as an object that is on
  // leaving an inactive parent for an active one.
  if ((_on && parentActive) == wasActive) return;
  RefreshActiveInHierarchy(parentActive);
  Engine& engine = Engine::Current();
  if (_activeInTree)
    engine.ActivateSubtree(this);
  else
    engine.DeactivateSubtree(this);
}

// A child that is off stays inactive under an active parent, and its own switch is left alone.
void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  _activeInTree = parentActive && _on;
  for (auto& c : _children) c->RefreshActiveInHierarchy(_activeInTree);
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out) {
  out.push_back(this);
  for (auto& c : _children) c->CollectSubtree(out);
}

void SceneObject::SetOn(bool active) {
  if (_on == active) return;
  _on = active;
  // A root is active only once it belongs to a scene.
  bool parentActive = _parent ? _parent->_activeInTree : _scene != nullptr;
  if (!parentActive) return;  // nothing changes below an inactive parent
  RefreshActiveInHierarchy(parentActive);
  Engine& engine = Engine::Current();
  if (active)
    engine.ActivateSubtree(this);
  else
    engine.DeactivateSubtree(this);
}

void SceneObject::AttachOwned(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before the engine hears of it, so both can be relied
  // on during that call.
  raw->_owner = this;
  _components.push_back(std::move(component));
  Engine::Current().OnComponentAttached(raw);
}

bool SceneObject::HasFailed(const Component* component) { return component->_failed; }

bool SceneObject::Notify(std::string_view message) {
  bool handled = false;
  // Goes by index and rereads the size, since a handler that adds components may move the vector's
  // storage. The |= does not stop early: later components get the message even after one has
  // handled it.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->isRunning()) handled |= c->OnMessage(message);
  }
  return handled;
}

// ---- placement ----

glm::mat4 SceneObject::localToWorldMatrix() const {
  // Applies scale, then rotation, then the move: without rotation, x = 1 with scale 2 and position
  // 5 lands at 7.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(glm::mat4(1.0f), _localScale);
  return _parent ? _parent->localToWorldMatrix() * local : local;
}

glm::mat4 SceneObject::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 SceneObject::position() const {
  return _parent ? glm::vec3(_parent->localToWorldMatrix() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

void SceneObject::setPosition(const glm::vec3& worldPosition) {
  setLocalPosition(_parent ? glm::vec3(_parent->worldToLocalMatrix() * glm::vec4(worldPosition, 1.0f)) : worldPosition);
}

glm::quat SceneObject::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void SceneObject::setRotation(const glm::quat& worldRotation) {
  // Undoes the parent's rotation first, so that rotation() multiplies back to the requested one.
  // Normalizing stops rounding errors from building up.
  setLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->rotation()) * worldRotation) : worldRotation);
}

// Multiplies scales per axis and ignores rotations between the levels.
glm::vec3 SceneObject::worldScale() const { return _parent ? _parent->worldScale() * _localScale : _localScale; }

glm::vec3 SceneObject::LocalToWorldPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::WorldToLocalPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses rotation alone, so a direction keeps its length whatever the scale or position.
glm::vec3 SceneObject::LocalToWorldDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 SceneObject::WorldToLocalDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void SceneObject::setForward(const glm::vec3& direction) { setRotation(LookAlong(direction)); }

// Replaces the whole rotation with the one that carries +Y onto the direction; the earlier heading
// is not kept.
void SceneObject::setUp(const glm::vec3& direction) { setRotation(RotationBetween(glm::vec3(0, 1, 0), direction)); }

glm::quat LookAlong(const glm::vec3& forward, const glm::vec3& up) {
  float length = glm::length(forward);
  // Too short to give a direction, so the result is no rotation.
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  glm::vec3 f = forward / length;
  glm::vec3 r = glm::cross(up, f);
  // Looking along up leaves no sideways axis, so another reference is used. With both at +Y, Z
  // cross Y gives -X as right, and up becomes +Z.
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1) == f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(basis));
}

glm::quat TurnToward(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
  // rounding from pushing acos out of its domain.
  float d = std::min(std::fabs(glm::dot(from, to)), 1.0f);
  float angle = glm::degrees(2.0f * std::acos(d));
  if (angle <= 1e-4f) return to;
  // The share of the turn allowed: 30 degrees out of 90 gives a third, and a limit beyond the
  // angle stops at the target.
  float t = std::min(1.0f, maxDegrees / angle);
  return glm::normalize(glm::slerp(from, to, t));
}

// Both vectors must have a length, since they are normalized here.
glm::quat RotationBetween(const glm::vec3& from, const glm::vec3& to) {
  glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  float cosine = glm::dot(a, b);
  // Opposite vectors fix no turning axis, so a half turn is made about one perpendicular to a. X
  // cross a serves unless a lies along X, when Y is used.
  if (cosine < -0.99999f) {
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    if (glm::length(axis) < 1e-4f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  return glm::rotation(a, b);
}

}  // namespace platform
