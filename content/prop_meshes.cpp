/*
 * Builds the props' meshes in code, each on the first request for it, and keeps them in one
 * PropMeshes cache that answers later requests. The ring is written vertex by vertex, while the
 * other shapes are pieced together with Sculpt and closed with Done. Callers get shared pointers
 * to the cached objects, so a change made to a returned mesh or material shows wherever else it is
 * used.
 */
#include "content/prop_meshes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/sculpt.h"
#include "platform/render/colour.h"
#include "platform/engine_calls.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene_object.h"

namespace content {

namespace {

using glm::vec3;
using glm::vec4;
using platform::Hex;

struct PropMeshes {
  platform::MeshPtr shield, laser, burst, ring;
  platform::MaterialPtr ringMaterial;
  std::vector<platform::MeshPtr> rocks;
};

PropMeshes& PropCache() { return platform::Local<PropMeshes>(); }

}  // namespace

platform::MeshPtr RingMesh(float inner, float outer) {
  PropMeshes& cache = PropCache();
  if (cache.ring) return cache.ring;
  // A fighter's ring spans a few hundred pixels at most: at 24 steps its edge stays within half
  // a pixel of a circle, and thin triangles are what software rasterisers pay most for.
  constexpr int kSegments = 24;
  auto mesh = std::make_shared<platform::Mesh>();
  // The loop runs to 24 inclusive, giving 25 inner and outer pairs: the last pair lies where the
  // first does and closes the ring without wrapping the indices.
  for (int i = 0; i <= kSegments; ++i) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    vec3 direction(std::cos(a), 0.0f, std::sin(a));
    for (float radius : {inner, outer}) {
      platform::MeshVertex v;
      v.position = direction * radius;
      mesh->vertices.push_back(v);
    }
  }
  for (uint32_t i = 0; i < kSegments; ++i) {
    uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;  // inner, outer of this step and the next
    // Wound so that both triangles of a step face +y. At step 0 they are 0, 2, 1 and 1, 2, 3;
    // swapping two corners would turn a triangle face down.
    mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
  }
  mesh->RecalculateBounds();
  cache.ring = mesh;
  return mesh;
}

platform::MaterialPtr RingMaterial() {
  PropMeshes& cache = PropCache();
  if (!cache.ringMaterial) cache.ringMaterial = platform::Material::Unlit();
  return cache.ringMaterial;
}

platform::MeshPtr ShieldMesh() {
  PropMeshes& cache = PropCache();
  if (cache.shield) return cache.shield;
  const vec3 faceOn(90.0f, 0.0f, 0.0f);  // drums stand along y; turned to face +z
  // Each narrower drum reaches further forward, so the wider one does not swallow its face: with
  // the heights centred, the front faces lie at z = 0.0175, 0.0265, 0.034 and 0.055.
  Sculpt s;
  s.Drum(0.24f, 0.035f, Hex(0xc4ccd6), {0.0f, 0.0f, 0.0f}, faceOn, 28);      // rim
  s.Drum(0.205f, 0.045f, Hex(0x2e5cc8), {0.0f, 0.0f, 0.004f}, faceOn, 28);   // field
  s.Drum(0.13f, 0.052f, Hex(0xf0f2f5), {0.0f, 0.0f, 0.008f}, faceOn, 6);    // white hexagon
  s.Drum(0.06f, 0.07f, Hex(0xc4ccd6), {0.0f, 0.0f, 0.02f}, faceOn, 6);      // boss
  for (int i = 0; i < 6; ++i) {
    float a = glm::radians(60.0f * static_cast<float>(i) + 30.0f);
    s.Ball(0.014f, Hex(0xc4ccd6), {0.172f * std::cos(a), 0.172f * std::sin(a), 0.03f});  // rivets
  }
  s.Block({0.05f, 0.14f, 0.03f}, 0.01f, Hex(0x5a4030), {0.0f, 0.0f, -0.03f});  // grip
  cache.shield = s.Done();
  return cache.shield;
}

platform::MeshPtr LaserMesh() {
  PropMeshes& cache = PropCache();
  if (cache.laser) return cache.laser;
  constexpr float kLength = 2.6f;
  const vec3 along(90.0f, 0.0f, 0.0f);
  Sculpt s;
  for (float side : {-1.0f, 1.0f}) {
    // A rod is centred on its position, so half the length forward makes the beam run from z = 0
    // to 2.6.
    vec3 at(side * 0.062f, 0.0f, kLength * 0.5f);
    s.Rod(0.045f, kLength, Hex(0xff3050, 0.35f), at, along);  // glow
    s.Rod(0.022f, kLength, Hex(0xff8070, 0.8f), at, along);
    s.Rod(0.009f, kLength, Hex(0xfff0e8), at, along);         // hot core
    s.Ball(0.05f, Hex(0xff6050, 0.7f), {side * 0.062f, 0.0f, 0.0f});
  }
  cache.laser = s.Done();
  return cache.laser;
}

const std::vector<platform::MeshPtr>& RockMeshes() {
  PropMeshes& cache = PropCache();
  if (!cache.rocks.empty()) return cache.rocks;
  struct Chunk {
    vec3 size;
    vec3 turn;
    uint32_t colour;
  };
  const Chunk chunks[] = {
      {{0.34f, 0.42f, 0.3f}, {8.0f, 20.0f, -12.0f}, 0x8a7a66},
      {{0.26f, 0.3f, 0.24f}, {-14.0f, 50.0f, 18.0f}, 0x9a8a74},
      {{0.22f, 0.34f, 0.2f}, {20.0f, -30.0f, 24.0f}, 0x7a6c5a},
      {{0.3f, 0.22f, 0.28f}, {-6.0f, 10.0f, -28.0f}, 0x948470},
      {{0.18f, 0.2f, 0.16f}, {26.0f, 70.0f, 10.0f}, 0x857562},
  };
  for (const Chunk& c : chunks) {
    Sculpt s;
    // The centre sits at 0.35 of the height instead of half, which sinks the foot: the first
    // chunk, 0.42 tall, reaches 0.063 below y = 0 before its turn is applied.
    s.Block(c.size, 0.04f, Hex(c.colour), {0.0f, c.size.y * 0.35f, 0.0f}, c.turn);
    s.Block(c.size * 0.55f, 0.03f, Hex(c.colour) * vec4(1.1f, 1.1f, 1.1f, 1.0f), {c.size.x * 0.2f, c.size.y * 0.75f, 0.0f},
            c.turn + vec3(15.0f, 30.0f, 10.0f));
    cache.rocks.push_back(s.Done());
  }
  return cache.rocks;
}

platform::MeshPtr BurstMesh() {
  PropMeshes& cache = PropCache();
  if (cache.burst) return cache.burst;
  // Spikes spread evenly over a sphere (a golden-angle spiral), alternating long and short.
  Sculpt s;
  const float golden = 2.39996f;
  for (int i = 0; i < 14; ++i) {
    // Falls in even steps from about 0.93 to -0.93. The half step keeps y off the poles, so r
    // never comes to zero.
    float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 14.0f;
    float r = std::sqrt(1.0f - y * y);
    vec3 dir(std::cos(golden * i) * r, y, std::sin(golden * i) * r);
    float length = i % 2 == 0 ? 1.0f : 0.65f;
    // Set half its length out along dir, a spike has its base at the origin, where the ball covers
    // it, and its tip at 1 or 0.65.
    s.Spike(0.16f, length, vec4(1.0f), dir * (length * 0.5f), platform::RotationBetween(vec3(0, 1, 0), dir));
  }
  s.Ball(0.3f, vec4(1.0f), vec3(0.0f));
  cache.burst = s.Done();
  return cache.burst;
}

}  // namespace content
