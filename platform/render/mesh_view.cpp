/*
 * Keeps a mesh view in the current engine's draw list exactly while it is on.
 */
#include "platform/render/mesh_view.h"

#include "platform/render/render_registry.h"

namespace platform {

void MeshView::OnTurnOn() { RenderRegistry::Add(RenderRegistry::Current().meshes, this); }
void MeshView::OnTurnOff() { RenderRegistry::Remove(RenderRegistry::Current().meshes, this); }

}  // namespace platform
