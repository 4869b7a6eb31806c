#pragma once
// Shows the 3D model below this interface object (its child objects with meshes) inside the
// object's rectangle, seen by a small camera of its own (the part cards). The meshes are kept
// on the interface-only render layer so the main camera does not also draw them in the world.
// Takes no touches unless `hittable` is turned on.
#include <vector>

#include "platform/render/ui_draw_list.h"
#include "platform/engine_calls.h"
#include "platform/ui/graphic.h"

namespace platform {
class MeshView;
}

namespace platform::ui {

class ModelImage : public Graphic {
 public:
  ModelImage() { hittable = false; }

  UiModelView view;

  void Draw(UiDrawList& list) const override;

 protected:
  // Models placed under it during the frame leave the world's layer before the frame is drawn;
  // with no frames drawn the layer tells nothing.
  void AfterUpdate() override {
    if (FramesDrawn()) KeepOnInterfaceLayer();
  }

 private:
  bool KeepOnInterfaceLayer() const;

  // Kept between frames: looking the meshes up every frame allocates nothing.
  mutable std::vector<MeshView*> _meshes;
};

}  // namespace platform::ui
