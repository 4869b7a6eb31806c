#pragma once
// Paints sprites by code: antialiased shapes given as signed distances, filled into one
// sprite's region of an atlas.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/colour.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

// Signed distances in pixels: negative inside. They may understate the distance (unions,
// cut-outs) but never change faster than one per pixel: the painter relies on that.
using Sdf = std::function<float(glm::vec2)>;

namespace Shape {
float Circle(glm::vec2 p, glm::vec2 c, float r);
float RoundedBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r);
// Exact distance to a closed polygon (any winding), sign by crossing count.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v);
std::vector<glm::vec2> RegularPolygon(glm::vec2 c, float radius, int sides, float rotationDegrees);
std::vector<glm::vec2> StarPolygon(glm::vec2 c, float outer, float inner, int points, float rotationDegrees = 0);
}  // namespace Shape

// Paints antialiased shapes into one sprite's region of the atlas (straight alpha).
class Painter {
 public:
  Painter(Texture& atlas, const Sprite& sprite) : _atlas(atlas), _origin(sprite.pixelPosition), _size(sprite.pixelSize) {}

  glm::vec2 size() const { return glm::vec2(_size); }
  glm::vec2 centre() const { return glm::vec2(_size) * 0.5f; }

  void Fill(const Sdf& sdf, glm::vec4 colour);
  // `shade` gives the colour at a pixel centre, for gradients.
  void FillWith(const Sdf& sdf, const std::function<glm::vec4(glm::vec2)>& shade);
  // Pixels that stayed transparent take the colour of a painted neighbour, so linear
  // filtering at shape edges does not pull in black.
  void BleedEdges();

 private:
  uint8_t* At(int y, int x);
  void Blend(int x, int y, glm::vec4 src);

  Texture& _atlas;
  glm::ivec2 _origin;
  glm::ivec2 _size;
};

}  // namespace platform
