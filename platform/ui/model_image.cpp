/*
 * Moves the meshes below the object to the interface layer on each call, and queues a model draw
 * only when there is at least one mesh.
 */
#include "platform/ui/model_image.h"

#include <vector>

#include "platform/render/mesh_view.h"
#include "platform/render/render_layer.h"

namespace platform::ui {

bool ModelImage::KeepOnInterfaceLayer() const {
  _meshes.clear();
  sceneObject()->FindComponentsDownward<MeshView>(_meshes);
  for (MeshView* m : _meshes) m->layer = RenderLayer::UiModel;
  return !_meshes.empty();
}

void ModelImage::Draw(UiDrawList& list) const {
  if (!KeepOnInterfaceLayer()) return;
  list.AddModel(sceneObject(), WindowBounds(layoutRect()), view);
}

}  // namespace platform::ui
