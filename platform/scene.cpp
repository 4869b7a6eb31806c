/*
 * Looks objects up by path: the first root with the head's name is searched for the rest, and
 * later namesakes are not tried.
 */
#include "platform/scene.h"

namespace platform {

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& root : _roots) {
    if (root->name() != head) continue;
    return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

}  // namespace platform
