/*
 * Factories that each make a new shared material of one kind, set the few fields it needs and
 * leave the rest at their defaults.
 */
#include "platform/render/material.h"

#include "platform/render/sprite.h"

namespace platform {

Material::Material(std::string name, MaterialKind materialKind) : Object(std::move(name)), kind(materialKind) {}

// The sprite's uv holds two corners, while uvRect wants an offset and a scale: corners (0.25, 0.5)
// and (0.5, 1) become offset (0.25, 0.5) and scale (0.25, 0.5), so mesh uv 1 lands on the far
// corner.
void Material::SetSprite(const Sprite& sprite, std::shared_ptr<const Texture> atlas) {
  texture = std::move(atlas);
  uvRect = {sprite.uv.x, sprite.uv.y, sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y};
}

std::shared_ptr<Material> Material::Lit(const glm::vec4& color) {
  auto m = std::make_shared<Material>("Lit", MaterialKind::Lit);
  m->color = color;
  return m;
}

std::shared_ptr<Material> Material::LitPerVertex(const glm::vec4& color) {
  auto m = Lit(color);
  m->highlightPerVertex = true;
  return m;
}

std::shared_ptr<Material> Material::Outline(const glm::vec4& color, const glm::vec4& outlineColor) {
  auto m = std::make_shared<Material>("Outline", MaterialKind::Outline);
  m->color = color;
  m->outlineColor = outlineColor;
  return m;
}

std::shared_ptr<Material> Material::Greyscale(const glm::vec4& color) {
  auto m = std::make_shared<Material>("Greyscale", MaterialKind::Greyscale);
  m->color = color;
  return m;
}

std::shared_ptr<Material> Material::Unlit(const glm::vec4& color, BlendMode blend) {
  auto m = std::make_shared<Material>("Unlit", MaterialKind::Unlit);
  m->color = color;
  m->blend = blend;
  return m;
}

std::shared_ptr<Material> Material::Flat(const glm::vec4& color) {
  auto m = std::make_shared<Material>("Flat", MaterialKind::Flat);
  m->color = color;
  return m;
}

// Made on the first call and the same object ever after, so editing it changes every renderer that
// falls back on it.
const std::shared_ptr<Material>& Material::Default() {
  static const std::shared_ptr<Material> material = Lit();
  return material;
}

}  // namespace platform
