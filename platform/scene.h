#pragma once
// Scenes are built by code: a registry maps a scene name to a builder function. Object
// templates are builder functions too.
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/scene_object.h"

namespace platform {

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  int rootCount() const { return static_cast<int>(_roots.size()); }
  SceneObject* root(int index) const { return _roots[index].get(); }
  // The first root object of that name, or a path below it ("Canvas/Lobby/Start").
  SceneObject* Find(std::string_view path) const;

  // Colour the window is cleared with behind this scene.
  glm::vec4 backgroundColor{0.16f, 0.18f, 0.24f, 1.0f};

 private:
  friend class Engine;
  friend class SceneObject;
  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

using SceneBuilder = std::function<void(Scene&)>;

// An object template: a builder that fills a fresh root object with children and components.
class Template : public Object {
 public:
  using Builder = std::function<void(SceneObject&)>;
  Template() = default;
  Template(std::string name, Builder build) : Object(std::move(name)), _build(std::move(build)) {}
  void Build(SceneObject& root) const {
    if (_build) _build(root);
  }
  explicit operator bool() const { return static_cast<bool>(_build); }

 private:
  Builder _build;
};

}  // namespace platform
