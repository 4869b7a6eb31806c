#pragma once
// Draws a mesh at its scene object's world placement. Characters are rigid-skinned: each part
// mesh sits on a child object of one bone of the rig, so it simply follows that bone through
// the hierarchy; no per-vertex weights.
#include <glm/vec4.hpp>

#include "platform/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_layer.h"

namespace platform {

class MeshView : public Component {
 public:
  MeshView() = default;
  MeshView(MeshPtr meshValue, MaterialPtr material) : mesh(std::move(meshValue)), sharedMaterial(std::move(material)) {}

  MeshPtr mesh;
  MaterialPtr sharedMaterial;  // null: Material::Default()
  glm::vec4 tint{1.0f};        // times the mesh's vertex colours, per renderer (batches still merge)
  // The tinted colours blended toward this colour by its alpha (a struck fighter's flash); per
  // renderer like the tint. Alpha 0: no flash.
  glm::vec4 flash{0.0f};
  // Scenery that never moves: drawn from a buffer built once and kept while nothing in its
  // batch changes.
  bool isStatic = false;
  int layer = RenderLayer::Default;

  const Material& material() const { return sharedMaterial ? *sharedMaterial : *Material::Default(); }

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
};

}  // namespace platform
