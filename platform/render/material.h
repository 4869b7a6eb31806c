#pragma once
// How a mesh's surface is shaded. Materials are shared assets: many mesh renderers may point
// at one, and changing a field changes all of them. Meshes with the same material are drawn
// together.
#include <glm/vec4.hpp>

#include <memory>

#include "platform/object.h"
#include "platform/render/texture.h"

namespace platform {

struct Sprite;

enum class MaterialKind : uint8_t {
  Lit,        // colour x vertex colour x texture, lit by the directional light and ambient
  Outline,    // lit, with a bright rim and an inflated shell around the silhouette
  Greyscale,  // lit, shown in grey (unavailable things)
  Unlit,      // colour x vertex colour x texture as it is (effects)
  Flat,       // the material's colour alone: the cheapest pixels a software renderer draws (far scenery)
};

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

class Material : public Object {
 public:
  explicit Material(std::string name = "Material", MaterialKind kind = MaterialKind::Lit);

  MaterialKind kind = MaterialKind::Lit;
  glm::vec4 color{1.0f};
  std::shared_ptr<const Texture> texture;  // null: plain white
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u, v offset and u, v scale applied to mesh uvs
  BlendMode blend = BlendMode::Opaque;
  // Outline kind: the rim and shell colour, and how far the shell stands off the surface.
  glm::vec4 outlineColor{1.0f, 0.86f, 0.15f, 1.0f};
  float outlineWidth = 0.025f;  // world units
  // Lit kind: the highlight worked out per vertex like the rest of the light, not per pixel.
  // For meshes whose light barely changes between their vertices: the fighters, whose vertices
  // lie a few pixels apart, and the arena, cut into small squares. A software renderer is
  // spared the work for every pixel, and a scene lit only so builds one lit shader, not two.
  bool highlightPerVertex = false;
  // Opaque scenery that everything else stands in front of or on (the sky's hills, the floor):
  // drawn first, without the depth test, in the order its meshes were turned on and each mesh's
  // triangles in order, so each covers what came before. A software renderer then neither reads
  // nor writes depth for its pixels. Nothing may reach below or behind it.
  bool backdrop = false;

  bool transparent() const { return blend != BlendMode::Opaque; }
  // Shows one sprite of its atlas over the mesh's 0..1 uvs.
  void SetSprite(const Sprite& sprite, std::shared_ptr<const Texture> atlas);

  static std::shared_ptr<Material> Lit(const glm::vec4& color = glm::vec4(1.0f));
  // Lit, with the highlight worked out per vertex (see highlightPerVertex).
  static std::shared_ptr<Material> LitPerVertex(const glm::vec4& color = glm::vec4(1.0f));
  static std::shared_ptr<Material> Outline(const glm::vec4& color = glm::vec4(1.0f),
                                           const glm::vec4& outlineColor = glm::vec4(1.0f, 0.86f, 0.15f, 1.0f));
  static std::shared_ptr<Material> Greyscale(const glm::vec4& color = glm::vec4(1.0f));
  static std::shared_ptr<Material> Unlit(const glm::vec4& color = glm::vec4(1.0f), BlendMode blend = BlendMode::Opaque);
  static std::shared_ptr<Material> Flat(const glm::vec4& color);
  // The material of mesh renderers that have none.
  static const std::shared_ptr<Material>& Default();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
