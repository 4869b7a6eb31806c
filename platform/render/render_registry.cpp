/*
 * Gives access to the current engine's lists of drawables and sizes them ahead of play. KeepRoom
 * counts the components of each kind and reserves that many places in the matching list, without
 * adding anything to it.
 */
#include "platform/render/render_registry.h"

#include "platform/engine_calls.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/world_bar.h"
#include "platform/render/world_label.h"

namespace platform {

RenderRegistry& RenderRegistry::Current() { return Local<RenderRegistry>(); }

namespace {
template <class T>
void KeepRoomFor(std::vector<T*>& list, std::span<Component* const> components) {
  size_t count = 0;
  for (Component* c : components) count += FastCast<T>(c) != nullptr;
  // reserve never shrinks a vector or changes its contents, so this may run while components are
  // already listed.
  list.reserve(count);
}
}  // namespace

void RenderRegistry::KeepRoom(std::span<Component* const> components) {
  KeepRoomFor(meshes, components);
  KeepRoomFor(cameras, components);
  KeepRoomFor(virtualCameras, components);
  KeepRoomFor(lights, components);
  KeepRoomFor(shadows, components);
  KeepRoomFor(particles, components);
  KeepRoomFor(labels, components);
  KeepRoomFor(bars, components);
}

}  // namespace platform
