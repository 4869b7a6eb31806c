#include "platform/render/mesh_batcher.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "platform/render/mesh_renderer.h"

namespace platform {

namespace {

uint64_t Hash(uint64_t h, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
  return h;
}

}  // namespace

namespace MeshBatcher {

uint32_t PackColor(const glm::vec4& color) {
  // Adding a half and truncating rounds like lround for these non-negative values, without
  // a library call for every vertex of every fighter every frame.
  auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

std::vector<MeshBatch> Group(std::span<MeshRenderer* const> renderers, uint32_t cullingMask) {
  std::vector<MeshBatch> batches;
  std::map<std::pair<const Material*, bool>, size_t> opaque;
  for (const MeshRenderer* r : renderers) {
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
    batch->members.push_back({r, r->sceneObject()->localToWorldMatrix()});
    batch->vertexCount += static_cast<int>(r->mesh->vertices.size());
    batch->indexCount += static_cast<int>(r->mesh->indices.size());
  }
  for (MeshBatch& batch : batches) {
    uint64_t h = 0xcbf29ce484222325ull;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const MeshBatch::Member& m : batch.members) {
      uint64_t meshId = m.renderer->mesh->id();
      uint32_t version = m.renderer->mesh->version();
      h = Hash(h, &meshId, sizeof meshId);
      h = Hash(h, &version, sizeof version);
      h = Hash(h, &m.world, sizeof m.world);
      h = Hash(h, &m.renderer->tint, sizeof m.renderer->tint);
      for (glm::vec3 corner : {m.renderer->mesh->boundsMin(), m.renderer->mesh->boundsMax()}) {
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
    const Mesh& mesh = *m.renderer->mesh;
    auto base = static_cast<uint32_t>(vertices.size());
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m.world)));
    const glm::vec4 tint = m.renderer->tint;
    for (const MeshVertex& v : mesh.vertices) {
      glm::vec3 n = normalMatrix * v.normal;
      float length = glm::length(n);
      vertices.push_back({glm::vec3(m.world * glm::vec4(v.position, 1.0f)), length > 1e-12f ? n / length : n,
                          PackColor(v.color * tint), v.uv});
    }
    // A mirroring placement turns triangles inside out: swap two corners back.
    bool mirrored = glm::determinant(glm::mat3(m.world)) < 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      indices.push_back(base + mesh.indices[i]);
      indices.push_back(base + mesh.indices[mirrored ? i + 2 : i + 1]);
      indices.push_back(base + mesh.indices[mirrored ? i + 1 : i + 2]);
    }
  }
}

}  // namespace MeshBatcher

}  // namespace platform
