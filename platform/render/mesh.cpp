/*
 * Keeps a mesh's data, bounds and identity in step. The id tells meshes apart and the version
 * tells edits of one mesh apart, so a cache keyed on both notices new data. Code that edits the
 * vectors directly must call RecalculateBounds and MarkChanged itself.
 */
#include "platform/render/mesh.h"

#include <atomic>
#include <limits>

namespace platform {

namespace {
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : _id(g_nextMeshId++) {}

// A copy is a mesh of its own: it takes a fresh id, starts at version 1 and has no low-detail
// copy.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      indices(other.indices),
      _boundsMin(other._boundsMin),
      _boundsMax(other._boundsMax),
      _id(g_nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
  vertices = other.vertices;
  indices = other.indices;
  _boundsMin = other._boundsMin;
  _boundsMax = other._boundsMax;
  MarkChanged();
  return *this;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const glm::vec4& tint) {
  auto base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals square to the surface under uneven scaling: with x
  // doubled, (1, 1, 0) turns into (0.5, 1, 0) before normalizing.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (MeshVertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    v.color *= tint;
    vertices.push_back(v);
  }
  // A mirroring transform turns triangles inside out; swap two corners to keep them facing out.
  bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
  }
  RecalculateBounds();
  MarkChanged();
}

void Mesh::SetColor(const glm::vec4& color) {
  for (MeshVertex& v : vertices) v.color = color;
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    _boundsMin = _boundsMax = glm::vec3(0.0f);
    return;
  }
  // Starting inside out lets the first vertex set both ends.
  _boundsMin = glm::vec3(std::numeric_limits<float>::max());
  _boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
  for (const MeshVertex& v : vertices) {
    _boundsMin = glm::min(_boundsMin, v.position);
    _boundsMax = glm::max(_boundsMax, v.position);
  }
}

// Since this drops lowDetail, attach a low-detail copy only after the last edit.
void Mesh::MarkChanged() {
  ++_version;
  lowDetail.reset();
}

}  // namespace platform
