#pragma once
// A named region of a texture atlas.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <string>

namespace platform {

class Texture;

struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  glm::ivec2 pixelPosition{0};  // top-left corner in the atlas
  glm::ivec2 pixelSize{0};
  glm::vec4 uv{0, 0, 1, 1};     // u0, v0 (top left), u1, v1 (bottom right)
  // Nine-slice insets in pixels of the sprite: left, top, right, bottom. Zero: not sliced.
  glm::vec4 border{0};

  glm::vec2 size() const { return glm::vec2(pixelSize); }
  bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
  // The borders times `scale`, shrunk together where a box of `boxSize` cannot hold them.
  glm::vec4 FittedBorder(glm::vec2 boxSize, float scale) const {
    glm::vec4 b = border * scale;
    float fitX = b.x + b.z > boxSize.x ? boxSize.x / (b.x + b.z) : 1.0f;
    float fitY = b.y + b.w > boxSize.y ? boxSize.y / (b.y + b.w) : 1.0f;
    return b * std::max(0.0f, std::min(fitX, fitY));
  }
  // The uv of a point given in the sprite's own 0..1 space (0,0 top left).
  glm::vec2 UvAt(glm::vec2 local) const { return {uv.x + (uv.z - uv.x) * local.x, uv.y + (uv.w - uv.y) * local.y}; }
};

}  // namespace platform
