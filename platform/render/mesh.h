#pragma once
// Triangle meshes in memory: positions, normals, vertex colours and uvs. Back ends read them
// when drawing; nothing here touches a graphics API, so meshes work headless.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 uv{0.0f};
};

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  // Triangles are three indices each; seen from the front (the side the normals face) their
  // corners run counter-clockwise in the usual right-hand sense of the numbers.
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  // A lighter copy of the same shape for when it is small on screen, drawn while a unit of
  // this mesh's space spans at most `lowDetailUpTo` pixels. Copies and edits drop it, so it
  // never shows a shape the mesh no longer has.
  std::shared_ptr<const Mesh> lowDetail;
  float lowDetailUpTo = 0.0f;

  // Adds `other` moved by `transform`, its colours times `tint`.
  void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f), const glm::vec4& tint = glm::vec4(1.0f));
  void SetColor(const glm::vec4& color);
  void RecalculateBounds();
  // Call after editing vertices or indices so back ends take the new data.
  void MarkChanged();

  const glm::vec3& boundsMin() const { return _boundsMin; }
  const glm::vec3& boundsMax() const { return _boundsMax; }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  uint64_t id() const { return _id; }
  uint32_t version() const { return _version; }

 private:
  glm::vec3 _boundsMin{0.0f};
  glm::vec3 _boundsMax{0.0f};
  uint64_t _id;
  uint32_t _version = 1;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace platform
