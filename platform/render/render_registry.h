#pragma once
// The drawable components of the current engine, kept by the components themselves: each adds
// itself when enabled and leaves when disabled, so back ends never walk the scene tree. Lists
// are in enable order, which keeps drawing deterministic.
#include <algorithm>
#include <span>
#include <vector>

namespace platform {

class BlobShadow;
class Camera;
class Component;
class DirectionalLight;
class MeshView;
class ParticleSystem;
class VirtualCamera;
class WorldBar;
class WorldLabel;

struct RenderRegistry {
  std::vector<MeshView*> meshes;
  std::vector<Camera*> cameras;
  std::vector<VirtualCamera*> virtualCameras;
  std::vector<DirectionalLight*> lights;
  std::vector<BlobShadow*> shadows;
  std::vector<ParticleSystem*> particles;
  std::vector<WorldLabel*> labels;
  std::vector<WorldBar*> bars;

  // The registry of the current engine.
  static RenderRegistry& Current();

  // Each list keeps room for every drawable of its kind among `components`, shown or not:
  // switching one on in play then takes no heap.
  void KeepRoom(std::span<Component* const> components);

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
};

}  // namespace platform
