#pragma once
// Groups mesh renderers into as few draws as possible: every opaque renderer with the same
// material (and the same static flag) becomes one batch, its vertices moved to world space on
// the CPU. Transparent renderers get a batch each, so they can be sorted far to near. Plain
// CPU work: back ends upload the result, tests can count batches headless.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Material;
class Mesh;
class MeshView;

// How large the view shows things, to choose between a mesh and its low-detail copy.
struct ViewScale {
  glm::vec3 eye{0.0f};
  float pixelsAtUnitDistance = 0.0f;  // pixels a unit spans one unit from the eye; 0: full detail
};

// The vertex layout back ends upload: 36 bytes.
struct BatchVertex {
  glm::vec3 position;
  glm::vec3 normal;
  uint32_t color;  // RGBA8, red in the lowest byte
  glm::vec2 uv;
};

struct MeshBatch {
  struct Member {
    const MeshView* renderer;
    const Mesh* mesh;  // the renderer's mesh or its low-detail copy
    glm::mat4 world;
  };
  const Material* material = nullptr;
  bool isStatic = false;
  std::vector<Member> members;
  uint64_t signature = 0;  // changes whenever any member's mesh, placement or tint changes
  glm::vec3 boundsMin{0.0f};  // world bounds of the members
  glm::vec3 boundsMax{0.0f};
  glm::vec3 centre{0.0f};
  int vertexCount = 0;
  int indexCount = 0;
};

namespace MeshBatcher {
// Renderers whose layer is in `cullingMask` and that have a mesh, grouped in first-seen order.
std::vector<MeshBatch> Group(std::span<MeshView* const> renderers, uint32_t cullingMask,
                             const ViewScale& scale = {});
// Appends a batch's world-space vertices and indices (offset by the vertices already there).
void Fill(const MeshBatch& batch, std::vector<BatchVertex>& vertices, std::vector<uint32_t>& indices);
uint32_t PackColor(const glm::vec4& color);
}  // namespace MeshBatcher

}  // namespace platform
