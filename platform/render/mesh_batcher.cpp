#include "platform/render/mesh_batcher.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/render/mesh_view.h"

namespace platform {

namespace {

uint64_t Hash(uint64_t h, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
  return h;
}

// The low-detail copy while no part of the mesh comes near enough to the eye to span more
// than its `lowDetailUpTo` pixels a unit.
const Mesh& DetailFor(const Mesh& mesh, const glm::mat4& world, const ViewScale& scale) {
  if (!mesh.lowDetail || scale.pixelsAtUnitDistance <= 0.0f) return mesh;
  float grow = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                         glm::length(glm::vec3(world[2]))});
  glm::vec3 centre(world * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
  float radius = glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f * grow;
  // The nearest the mesh can come to the eye is where it shows largest.
  float nearest = glm::distance(centre, scale.eye) - radius;
  if (nearest <= 0.0f) return mesh;
  float pixelsPerUnit = scale.pixelsAtUnitDistance * grow / nearest;
  return pixelsPerUnit <= mesh.lowDetailUpTo ? *mesh.lowDetail : mesh;
}

}  // namespace

namespace MeshBatcher {

uint32_t PackColor(const glm::vec4& color) {
  // Adding a half and truncating rounds like lround for these non-negative values, without
  // a library call for every vertex of every fighter every frame.
  auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

std::vector<MeshBatch> Group(std::span<MeshView* const> renderers, uint32_t cullingMask, const ViewScale& scale) {
  std::vector<MeshBatch> batches;
  std::map<std::pair<const Material*, bool>, size_t> opaque;
  for (const MeshView* r : renderers) {
    if (!r->mesh || r->mesh->indices.empty()) continue;
    if (r->layer < 0 || r->layer > 31 || !(cullingMask & (1u << r->layer))) continue;
    const Material* material = &r->material();
    MeshBatch* batch = nullptr;
    if (material->transparent()) {
      batches.emplace_back();
      batch = &batches.back();
    } else {
      auto key = std::make_pair(material, r->isStatic);
      auto it = opaque.find(key);
      if (it == opaque.end()) {
        it = opaque.emplace(key, batches.size()).first;
        batches.emplace_back();
      }
      batch = &batches[it->second];
    }
    batch->material = material;
    batch->isStatic = r->isStatic;
    glm::mat4 world = r->sceneObject()->localToWorldMatrix();
    const Mesh& mesh = DetailFor(*r->mesh, world, scale);
    batch->members.push_back({r, &mesh, world});
    batch->vertexCount += static_cast<int>(mesh.vertices.size());
    batch->indexCount += static_cast<int>(mesh.indices.size());
  }
  for (MeshBatch& batch : batches) {
    uint64_t h = 0xcbf29ce484222325ull;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const MeshBatch::Member& m : batch.members) {
      uint64_t meshId = m.mesh->id();
      uint32_t version = m.mesh->version();
      h = Hash(h, &meshId, sizeof meshId);
      h = Hash(h, &version, sizeof version);
      h = Hash(h, &m.world, sizeof m.world);
      h = Hash(h, &m.renderer->tint, sizeof m.renderer->tint);
      h = Hash(h, &m.renderer->flash, sizeof m.renderer->flash);
      for (glm::vec3 corner : {m.mesh->boundsMin(), m.mesh->boundsMax()}) {
        glm::vec3 w(m.world * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
      }
    }
    batch.signature = h;
    batch.boundsMin = lo;
    batch.boundsMax = hi;
    batch.centre = (lo + hi) * 0.5f;
  }
  return batches;
}

void Fill(const MeshBatch& batch, std::vector<BatchVertex>& vertices, std::vector<uint32_t>& indices) {
  for (const MeshBatch::Member& m : batch.members) {
    const Mesh& mesh = *m.mesh;
    auto base = static_cast<uint32_t>(vertices.size());
    // The placement's columns, applied with the very sums of glm's matrix products, which the
    // compiler would not inline into this loop over every vertex of every fighter.
    const glm::vec3 x(m.world[0]), y(m.world[1]), z(m.world[2]), origin(m.world[3]);
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m.world)));
    const glm::vec3 nx = normalMatrix[0], ny = normalMatrix[1], nz = normalMatrix[2];
    const glm::vec4 tint = m.renderer->tint;
    const glm::vec4 flash = m.renderer->flash;
    // Sculpted shapes colour runs of vertices alike: pack a colour once per run.
    glm::vec4 lastColor(-1.0f);
    uint32_t packed = 0;
    vertices.resize(base + mesh.vertices.size());
    BatchVertex* out = vertices.data() + base;
    for (const MeshVertex& v : mesh.vertices) {
      if (v.color != lastColor) {
        lastColor = v.color;
        glm::vec4 c = v.color * tint;
        if (flash.a > 0.0f) c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(flash), flash.a), c.a);
        packed = PackColor(c);
      }
      glm::vec3 n = (nx * v.normal.x + ny * v.normal.y) + nz * v.normal.z;
      float length = glm::length(n);
      out->position = (x * v.position.x + y * v.position.y) + (z * v.position.z + origin);
      out->normal = length > 1e-12f ? n / length : n;
      out->color = packed;
      out->uv = v.uv;
      ++out;
    }
    // A mirroring placement turns triangles inside out: swap two corners back.
    bool mirrored = glm::determinant(glm::mat3(m.world)) < 0.0f;
    size_t triangles = mesh.indices.size() / 3;
    size_t first = indices.size();
    indices.resize(first + triangles * 3);
    uint32_t* to = indices.data() + first;
    const uint32_t* from = mesh.indices.data();
    for (size_t i = 0; i < triangles; ++i, from += 3, to += 3) {
      to[0] = base + from[0];
      to[1] = base + from[mirrored ? 2 : 1];
      to[2] = base + from[mirrored ? 1 : 2];
    }
  }
}

}  // namespace MeshBatcher

}  // namespace platform
