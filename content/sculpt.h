#pragma once
// The modelling kit of the game's meshes: shapes added to one mesh in a bone's or a prop's
// space, tinted by vertex colours so that one white material serves them all. Turns are
// degrees about x, y, z. Round shapes are also cut with fewer facets into a low-detail copy,
// drawn while those facets cut less than a pixel deeper into them on screen.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/mesh.h"

namespace content {

class Sculpt {
 public:
  Sculpt& Ball(float radius, const glm::vec4& colour, const glm::vec3& at, const glm::vec3& stretch = glm::vec3(1.0f),
               const glm::vec3& turn = glm::vec3(0.0f));
  Sculpt& Block(const glm::vec3& size, float bevel, const glm::vec4& colour, const glm::vec3& at,
                const glm::vec3& turn = glm::vec3(0.0f));
  // A capsule along y, `length` end to end.
  Sculpt& Rod(float radius, float length, const glm::vec4& colour, const glm::vec3& at,
              const glm::vec3& turn = glm::vec3(0.0f));
  // A cylinder along y.
  Sculpt& Drum(float radius, float height, const glm::vec4& colour, const glm::vec3& at,
               const glm::vec3& turn = glm::vec3(0.0f), int segments = 16, const glm::vec3& stretch = glm::vec3(1.0f));
  // A cone with its tip along +y.
  Sculpt& Spike(float radius, float height, const glm::vec4& colour, const glm::vec3& at,
                const glm::vec3& turn = glm::vec3(0.0f));
  Sculpt& Spike(float radius, float height, const glm::vec4& colour, const glm::vec3& at, const glm::quat& turn);
  // A mesh already in the sculpt's space.
  Sculpt& Add(const platform::Mesh& shape);

  platform::MeshPtr Done();
  // The same shape seen in a mirror across the body's middle: a left limb from a right one.
  platform::MeshPtr Mirrored();

 private:
  void Put(const platform::Mesh& shape, const glm::vec3& at, const glm::vec3& turn, const glm::vec3& scale,
           const glm::vec4& colour);
  void Put(const platform::Mesh& shape, const glm::vec3& at, const glm::quat& turn, const glm::vec3& scale,
           const glm::vec4& colour);
  // `shape` into the full mesh and `fewer`, the same shape with fewer facets, into the
  // low-detail one, whose facets cut up to `extraCut` units deeper.
  void PutRound(const platform::Mesh& shape, const platform::Mesh& fewer, float extraCut, const glm::vec3& at,
                const glm::vec3& turn, const glm::vec3& scale, const glm::vec4& colour);
  platform::MeshPtr Finish(platform::Mesh& mesh, platform::Mesh& lowDetail) const;

  platform::Mesh _mesh;
  platform::Mesh _lowDetail;  // the same with fewer facets on its round shapes
  bool _hasLowDetail = false;
  float _lowDetailCut = 0.0f;  // how much deeper its facets cut at most, in units
};

}  // namespace content
