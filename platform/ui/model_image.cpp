#include "platform/ui/model_image.h"

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/render/render_layer.h"

namespace platform::ui {

bool ModelImage::KeepOnInterfaceLayer() const {
  std::vector<MeshRenderer*> meshes;
  sceneObject()->FindComponentsDownward<MeshRenderer>(meshes);
  for (MeshRenderer* m : meshes) m->layer = RenderLayer::UiModel;
  return !meshes.empty();
}

void ModelImage::Draw(UiDrawList& list) const {
  if (!KeepOnInterfaceLayer()) return;
  list.AddModel(sceneObject(), WindowBounds(layoutRect()), view);
}

}  // namespace platform::ui
