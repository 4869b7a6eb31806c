#include "content/sculpt.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/render/mesh_builder.h"

namespace content {

using glm::vec3;
using glm::vec4;
using platform::Mesh;
using platform::MeshPtr;

namespace {

// The low-detail copy is cut for a fighter seen across the ring on a phone held upright, a unit
// spanning up to this many pixels, where its facets cut at most a pixel deeper than the full
// mesh's would show.
constexpr float kLowDetailPixelsPerUnit = 200.0f;
constexpr float kLowDetailPixels = 1.0f;
constexpr float kLowDetailCut = kLowDetailPixels / kLowDetailPixelsPerUnit;

// How deep the flat facets of a rounded shape cut into it. The shape is every point within
// `radius` of a box of half size `core` about the origin: a point for a ball, a line for a rod.
// A facet cuts deepest near its middle and the middles of its edges.
float DeepestCut(const Mesh& shape, const vec3& core, float radius) {
  auto depth = [&](const vec3& p) { return radius - glm::length(glm::max(glm::abs(p) - core, vec3(0.0f))); };
  float deepest = 0.0f;
  for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    const vec3& a = shape.vertices[shape.indices[i]].position;
    const vec3& b = shape.vertices[shape.indices[i + 1]].position;
    const vec3& c = shape.vertices[shape.indices[i + 2]].position;
    deepest = std::max({deepest, depth((a + b) * 0.5f), depth((b + c) * 0.5f), depth((c + a) * 0.5f),
                        depth((a + b + c) / 3.0f)});
  }
  return deepest;
}

// Unit shapes in white, scaled and tinted as they are added (their shape does not depend on
// their size). Plain data, never drawn themselves.
struct Round {
  MeshPtr mesh;
  float cut;  // DeepestCut of the unit shape
};
const Round& UnitBall(int segments) {
  static const auto make = [](int s, int r) {
    MeshPtr mesh = platform::Meshes::Sphere(1.0f, vec4(1.0f), s, r);
    return Round{mesh, DeepestCut(*mesh, vec3(0.0f), 1.0f)};
  };
  static const Round big = make(20, 14), middle = make(16, 10), small = make(12, 8);
  return segments > 16 ? big : segments > 12 ? middle : small;
}

// How deep the facets of a rod and of a block's rounded edges cut for a rounding of one: the
// cut grows with the rounding alone, whatever the shape's other sizes.
float RodCut(int segments, int capRings) {
  return DeepestCut(*platform::Meshes::Capsule(1.0f, 4.0f, vec4(1.0f), segments, capRings), vec3(0.0f, 1.0f, 0.0f), 1.0f);
}
float BevelCut(int bevelSegments) {
  return DeepestCut(*platform::Meshes::BevelledBox(vec3(4.0f), 1.0f, vec4(1.0f), bevelSegments), vec3(1.0f), 1.0f);
}

const Mesh& UnitCone() {
  static const auto cone = platform::Meshes::Cone(1.0f, 1.0f, vec4(1.0f), 12);
  return *cone;
}

void Append(Mesh& into, const Mesh& shape, const vec3& at, const glm::quat& turn, const vec3& scale, const vec4& colour) {
  // Like Mesh::Append, but the bounds are worked out once, when the piece is done.
  glm::mat3 linear = glm::mat3_cast(turn) * glm::mat3(glm::scale(glm::mat4(1.0f), scale));
  glm::mat3 normals = glm::transpose(glm::inverse(linear));
  bool mirrored = scale.x * scale.y * scale.z < 0.0f;
  auto base = static_cast<uint32_t>(into.vertices.size());
  into.vertices.reserve(into.vertices.size() + shape.vertices.size());
  for (platform::MeshVertex v : shape.vertices) {
    v.position = linear * v.position + at;
    v.normal = glm::normalize(normals * v.normal);
    v.color *= colour;
    into.vertices.push_back(v);
  }
  into.indices.reserve(into.indices.size() + shape.indices.size());
  for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    into.indices.push_back(base + shape.indices[i]);
    into.indices.push_back(base + shape.indices[mirrored ? i + 2 : i + 1]);
    into.indices.push_back(base + shape.indices[mirrored ? i + 1 : i + 2]);
  }
}

}  // namespace

Sculpt& Sculpt::Ball(float radius, const vec4& colour, const vec3& at, const vec3& stretch, const vec3& turn) {
  vec3 scale = stretch * radius;
  if (radius <= 0.06f) {
    Put(*UnitBall(12).mesh, at, turn, scale, colour);
    return *this;
  }
  // Stretched, a facet cuts no deeper than the longest axis makes it.
  float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const Round& full = UnitBall(20);
  const Round* fewer = nullptr;
  for (const Round* each : {&UnitBall(12), &UnitBall(16)}) {
    if (!fewer && (each->cut - full.cut) * largest <= kLowDetailCut) fewer = each;
  }
  if (!fewer) {
    Put(*full.mesh, at, turn, scale, colour);
    return *this;
  }
  PutRound(*full.mesh, *fewer->mesh, (fewer->cut - full.cut) * largest, at, turn, scale, colour);
  return *this;
}

Sculpt& Sculpt::Block(const vec3& size, float bevel, const vec4& colour, const vec3& at, const vec3& turn) {
  float smallest = std::min({size.x, size.y, size.z});
  MeshPtr full = platform::Meshes::BevelledBox(size, bevel, vec4(1.0f), smallest > 0.06f ? 2 : 1);
  // One facet round each rounded edge instead of two.
  static const float fullCut = BevelCut(2), fewerCut = BevelCut(1);
  float rounding = std::clamp(bevel, 0.0f, smallest * 0.5f * 0.999f);  // as the box clamps it
  float extra = (fewerCut - fullCut) * rounding;
  if (smallest > 0.06f && rounding > 0.0f && extra <= kLowDetailCut) {
    PutRound(*full, *platform::Meshes::BevelledBox(size, bevel, vec4(1.0f), 1), extra, at, turn, vec3(1.0f), colour);
    return *this;
  }
  Put(*full, at, turn, vec3(1.0f), colour);
  return *this;
}

Sculpt& Sculpt::Rod(float radius, float length, const vec4& colour, const vec3& at, const vec3& turn) {
  float height = std::max(length, 2 * radius);
  MeshPtr full = platform::Meshes::Capsule(radius, height, vec4(1.0f), 14, 4);
  struct Facets {
    int segments, capRings;
    float cut;
  };
  static const float fullCut = RodCut(14, 4);
  static const Facets fewer[] = {{10, 3, RodCut(10, 3)}, {12, 3, RodCut(12, 3)}};
  for (const Facets& f : fewer) {
    float extra = (f.cut - fullCut) * radius;
    if (extra > kLowDetailCut) continue;
    PutRound(*full, *platform::Meshes::Capsule(radius, height, vec4(1.0f), f.segments, f.capRings), extra, at, turn,
             vec3(1.0f), colour);
    return *this;
  }
  Put(*full, at, turn, vec3(1.0f), colour);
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

MeshPtr Sculpt::Done() { return Finish(_mesh, _lowDetail); }

MeshPtr Sculpt::Mirrored() {
  glm::mat4 mirror = glm::scale(glm::mat4(1.0f), vec3(-1.0f, 1.0f, 1.0f));
  Mesh mesh, lowDetail;
  mesh.Append(_mesh, mirror);
  lowDetail.Append(_lowDetail, mirror);
  return Finish(mesh, lowDetail);
}

MeshPtr Sculpt::Finish(Mesh& mesh, Mesh& lowDetail) const {
  mesh.RecalculateBounds();
  auto done = std::make_shared<Mesh>(mesh);
  if (!_hasLowDetail) return done;
  lowDetail.RecalculateBounds();
  done->lowDetail = std::make_shared<Mesh>(lowDetail);
  // While its deepest extra cut spans at most that pixel.
  done->lowDetailUpTo = _lowDetailCut > 0.0f ? kLowDetailPixels / _lowDetailCut : std::numeric_limits<float>::max();
  return done;
}

void Sculpt::Put(const Mesh& shape, const vec3& at, const vec3& turn, const vec3& scale, const vec4& colour) {
  Put(shape, at, glm::quat(glm::radians(turn)), scale, colour);
}

void Sculpt::Put(const Mesh& shape, const vec3& at, const glm::quat& turn, const vec3& scale, const vec4& colour) {
  Append(_mesh, shape, at, turn, scale, colour);
  Append(_lowDetail, shape, at, turn, scale, colour);
}

void Sculpt::PutRound(const Mesh& shape, const Mesh& fewer, float extraCut, const vec3& at, const vec3& turn,
                      const vec3& scale, const vec4& colour) {
  glm::quat rotation(glm::radians(turn));
  Append(_mesh, shape, at, rotation, scale, colour);
  Append(_lowDetail, fewer, at, rotation, scale, colour);
  _lowDetailCut = std::max(_lowDetailCut, extraCut);
  _hasLowDetail = true;
}

}  // namespace content
