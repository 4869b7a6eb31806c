/*
 * Lists a mesh component for drawing while it is enabled and unlists it on disable.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/render_registry.h"

namespace platform {

void MeshRenderer::OnEnable() { RenderRegistry::Add(RenderRegistry::Current().meshes, this); }
void MeshRenderer::OnDisable() { RenderRegistry::Remove(RenderRegistry::Current().meshes, this); }

}  // namespace platform
