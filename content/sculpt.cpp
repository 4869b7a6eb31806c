#include "content/sculpt.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <memory>

#include "platform/render/mesh_builder.h"

namespace content {

using glm::vec3;
using glm::vec4;
using platform::Mesh;
using platform::MeshPtr;

namespace {

// Unit shapes in white, scaled and tinted as they are added (their shape does not depend on
// their size). Plain data, never drawn themselves.
const Mesh& UnitSphere(int segments) {
  static const auto big = platform::Meshes::Sphere(1.0f, vec4(1.0f), 20, 14);
  static const auto small = platform::Meshes::Sphere(1.0f, vec4(1.0f), 12, 8);
  return segments > 12 ? *big : *small;
}
const Mesh& UnitCone() {
  static const auto cone = platform::Meshes::Cone(1.0f, 1.0f, vec4(1.0f), 12);
  return *cone;
}

}  // namespace

Sculpt& Sculpt::Ball(float radius, const vec4& colour, const vec3& at, const vec3& stretch, const vec3& turn) {
  Put(UnitSphere(radius > 0.06f ? 20 : 12), at, turn, stretch * radius, colour);
  return *this;
}

Sculpt& Sculpt::Block(const vec3& size, float bevel, const vec4& colour, const vec3& at, const vec3& turn) {
  int segments = std::min({size.x, size.y, size.z}) > 0.06f ? 2 : 1;
  Put(*platform::Meshes::BevelledBox(size, bevel, vec4(1.0f), segments), at, turn, vec3(1.0f), colour);
  return *this;
}

Sculpt& Sculpt::Rod(float radius, float length, const vec4& colour, const vec3& at, const vec3& turn) {
  Put(*platform::Meshes::Capsule(radius, std::max(length, 2 * radius), vec4(1.0f), 14, 4), at, turn, vec3(1.0f),
      colour);
  return *this;
}

Sculpt& Sculpt::Drum(float radius, float height, const vec4& colour, const vec3& at, const vec3& turn, int segments,
                     const vec3& stretch) {
  Put(*platform::Meshes::Cylinder(radius, height, vec4(1.0f), segments), at, turn, stretch, colour);
  return *this;
}

Sculpt& Sculpt::Spike(float radius, float height, const vec4& colour, const vec3& at, const vec3& turn) {
  return Spike(radius, height, colour, at, glm::quat(glm::radians(turn)));
}

Sculpt& Sculpt::Spike(float radius, float height, const vec4& colour, const vec3& at, const glm::quat& turn) {
  Put(UnitCone(), at, turn, vec3(radius, height, radius), colour);
  return *this;
}

Sculpt& Sculpt::Add(const Mesh& shape) {
  Put(shape, vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), vec3(1.0f), vec4(1.0f));
  return *this;
}

MeshPtr Sculpt::Done() {
  _mesh.RecalculateBounds();
  _mesh.MarkChanged();
  return std::make_shared<Mesh>(_mesh);
}

MeshPtr Sculpt::Mirrored() {
  _mesh.RecalculateBounds();
  auto mirrored = std::make_shared<Mesh>();
  mirrored->Append(_mesh, glm::scale(glm::mat4(1.0f), vec3(-1.0f, 1.0f, 1.0f)));
  return mirrored;
}

void Sculpt::Put(const Mesh& shape, const vec3& at, const vec3& turn, const vec3& scale, const vec4& colour) {
  Put(shape, at, glm::quat(glm::radians(turn)), scale, colour);
}

void Sculpt::Put(const Mesh& shape, const vec3& at, const glm::quat& turn, const vec3& scale, const vec4& colour) {
  // Like Mesh::Append, but the bounds are worked out once, when the piece is done.
  glm::mat3 linear = glm::mat3_cast(turn) * glm::mat3(glm::scale(glm::mat4(1.0f), scale));
  glm::mat3 normals = glm::transpose(glm::inverse(linear));
  bool mirrored = scale.x * scale.y * scale.z < 0.0f;
  auto base = static_cast<uint32_t>(_mesh.vertices.size());
  _mesh.vertices.reserve(_mesh.vertices.size() + shape.vertices.size());
  for (platform::MeshVertex v : shape.vertices) {
    v.position = linear * v.position + at;
    v.normal = glm::normalize(normals * v.normal);
    v.color *= colour;
    _mesh.vertices.push_back(v);
  }
  _mesh.indices.reserve(_mesh.indices.size() + shape.indices.size());
  for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    _mesh.indices.push_back(base + shape.indices[i]);
    _mesh.indices.push_back(base + shape.indices[mirrored ? i + 2 : i + 1]);
    _mesh.indices.push_back(base + shape.indices[mirrored ? i + 1 : i + 2]);
  }
}

}  // namespace content
