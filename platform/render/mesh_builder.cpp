/*
 * Builds simple solid and flat shapes around the origin as new meshes. Round shapes describe a
 * side profile that is revolved around the y axis, with flat discs closing the open ends; boxes
 * sample the six faces of a cube and move each sample into place. These helpers append to the
 * mesh, so parts can be combined. Each shape ends in Finish, which relies on the vertex normals
 * being set, because they alone decide which way the triangles face.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// One ring of a revolved shape. The normal lies in the profile's plane and is turned around the
// axis together with the point.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;  // (outward, up)
};

// Every builder adds triangles in any order; this turns each to face along its vertex normals.
void OrientTriangles(Mesh& mesh) {
  auto& idx = mesh.indices;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[idx[i]];
    const MeshVertex& b = mesh.vertices[idx[i + 1]];
    const MeshVertex& c = mesh.vertices[idx[i + 2]];
    glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product points to the side from which the corners run counter-clockwise. If it
    // opposes the summed normals, swapping two corners flips the triangle; a triangle without area
    // gives 0 and is left alone.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(idx[i + 1], idx[i + 2]);
  }
}

// The corners must go around the quad in order, as it is split along the diagonal from a to c: 0,
// 1, 2, 3 gives triangles 0, 1, 2 and 0, 2, 3. Either direction will do, since Finish orients
// them.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Paints every vertex in the one colour, replacing whatever the builder left there, then brings
// winding, bounds and version up to date.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const glm::vec4& color) {
  for (MeshVertex& v : mesh->vertices) v.color = color;
  OrientTriangles(*mesh);
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

// Revolves a profile (top to bottom) around the y axis.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  // The first column is repeated at the end, so 8 segments take 9 columns. Both lie at the same
  // place, but one has u = 0 and the other u = 1, which lets a texture close without running
  // backwards over the last segment.
  int columns = segments + 1;
  for (size_t i = 0; i < profile.size(); ++i) {
    const ProfilePoint& p = profile[i];
    for (int j = 0; j <= segments; ++j) {
      float angle = kTwoPi * static_cast<float>(j) / segments;
      float c = std::cos(angle), s = std::sin(angle);
      MeshVertex v;
      v.position = {p.radius * c, p.y, p.radius * s};
      v.normal = glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s));
      v.uv = {static_cast<float>(j) / segments, static_cast<float>(i) / static_cast<float>(profile.size() - 1)};
      mesh.vertices.push_back(v);
    }
  }
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int j = 0; j < segments; ++j) {
      // a and b are neighbours on ring i, d and c the points below them on the next ring. With 8
      // segments, i = 1 and j = 2 they are base + 11, 12, 20 and 21 for a, b, d and c.
      auto a = base + static_cast<uint32_t>(i * columns + j);
      auto b = a + 1, d = a + static_cast<uint32_t>(columns), c = d + 1;
      // On a ring of radius zero all columns meet in one point, so half of each quad would have no
      // area and is left out. The test is exact: profiles must give a pole a radius of literally
      // 0.
      if (profile[i].radius == 0.0f) {
        mesh.indices.insert(mesh.indices.end(), {a, c, d});
      } else if (profile[i + 1].radius == 0.0f) {
        mesh.indices.insert(mesh.indices.end(), {a, b, d});
      } else {
        AddQuad(mesh, a, b, c, d);
      }
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void Disc(Mesh& mesh, float radius, float y, float facing, int segments) {
  // The disc has its own vertices even where it meets a wall, so its flat normals are not shared
  // with the wall's and the rim stays a sharp edge.
  auto centre = static_cast<uint32_t>(mesh.vertices.size());
  MeshVertex mid;
  mid.position = {0, y, 0};
  mid.normal = {0, facing, 0};
  mid.uv = {0.5f, 0.5f};
  mesh.vertices.push_back(mid);
  for (int j = 0; j <= segments; ++j) {
    float angle = kTwoPi * static_cast<float>(j) / segments;
    MeshVertex v = mid;
    v.position = {radius * std::cos(angle), y, radius * std::sin(angle)};
    v.uv = {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)};
    mesh.vertices.push_back(v);
  }
  // A fan around the centre. The rim has segments + 1 points, the last one repeating the first, so
  // the final triangle needs no wrapping back.
  for (int j = 0; j < segments; ++j)
    mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + j, centre + 2 + j});
}

// The face of a unit cube with outward normal n, tangents u and v, sampled at the given
// coordinates along u and v (from -1 to 1); `place` maps a cube-surface point to a vertex.
template <class Place>
void CubeFace(Mesh& mesh, glm::vec3 n, glm::vec3 u, const std::vector<float>& stepsU, const std::vector<float>& stepsV,
              Place place) {
  // Only u is given; v follows from it and is square to both, though it may point along a negative
  // axis.
  glm::vec3 v = glm::cross(n, u);
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  auto count = static_cast<uint32_t>(stepsU.size());
  auto rows = static_cast<uint32_t>(stepsV.size());
  for (float t : stepsV) {
    for (float s : stepsU) {
      MeshVertex vertex = place(n + s * u + t * v, n);
      vertex.uv = {(s + 1) * 0.5f, 1 - (t + 1) * 0.5f};
      mesh.vertices.push_back(vertex);
    }
  }
  // Neighbouring samples are joined into quads, row by row. Adding 1 on the left, not subtracting
  // it on the right, keeps the unsigned test right even for zero rows.
  for (uint32_t row = 0; row + 1 < rows; ++row)
    for (uint32_t col = 0; col + 1 < count; ++col) {
      uint32_t a = base + row * count + col;
      AddQuad(mesh, a, a + 1, a + 1 + count, a + count);
    }
}

// Outward normal and first tangent of each cube face; CubeFace works out the second tangent.
const glm::vec3 kFaces[6][2] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                                {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};

}  // namespace

namespace Meshes {

// Faces share no vertices, which gives 24 in all, so each corner has three normals and the edges
// look hard.
std::shared_ptr<Mesh> Box(const glm::vec3& size, const glm::vec4& color) {
  auto mesh = std::make_shared<Mesh>();
  glm::vec3 half = size * 0.5f;
  for (const auto& face : kFaces)
    CubeFace(*mesh, face[0], face[1], {-1.0f, 1.0f}, {-1.0f, 1.0f}, [&](glm::vec3 p, glm::vec3 n) {
      MeshVertex v;
      v.position = p * half;
      v.normal = n;
      return v;
    });
  return Finish(mesh, color);
}

std::shared_ptr<Mesh> BevelledBox(const glm::vec3& size, float bevel, const glm::vec4& color, int bevelSegments) {
  glm::vec3 half = size * 0.5f;
  // The bevel stays just under half the shortest side, so the inner box below keeps some size: a 2
  // x 2 x 2 box asked for a bevel of 5 gets 0.999.
  float r = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f);
  if (r <= 0.0f) return Box(size, color);
  auto mesh = std::make_shared<Mesh>();
  glm::vec3 inner = half - glm::vec3(r);
  bevelSegments = std::max(bevelSegments, 1);
  for (const auto& face : kFaces) {
    glm::vec3 n = face[0], u = face[1], v = glm::cross(n, u);
    // Steps along one axis of the face (cube units): the flat middle, then the rounded rims.
    auto axisSteps = [&](glm::vec3 axis) {
      // The dot products pick out the one component along the axis, and abs is needed as v may be
      // negative. For a side of 2 and a bevel of 0.25, flat is 0.75 / 1 = 0.75; two bevel segments
      // then give steps -1, -0.875, -0.75, 0.75, 0.875 and 1.
      float flat = glm::dot(glm::abs(axis), inner) / glm::dot(glm::abs(axis), half);
      std::vector<float> steps;
      for (int i = 0; i <= bevelSegments; ++i) steps.push_back(-1.0f + (1.0f - flat) * i / bevelSegments);
      for (int i = bevelSegments; i >= 0; --i) steps.push_back(1.0f - (1.0f - flat) * i / bevelSegments);
      return steps;
    };
    CubeFace(*mesh, n, u, axisSteps(u), axisSteps(v), [&](glm::vec3 p, glm::vec3 faceNormal) {
      glm::vec3 q = p * half;
      // The nearest point of the inner box, from which the surface stands r away in every
      // direction. With half 1 and r 0.25, the edge point (1, 1, 0) has its core at (0.75, 0.75,
      // 0) and moves in to about (0.927, 0.927, 0). Faces that meet at an edge get equal positions
      // and normals there, so no crease shows.
      glm::vec3 core = glm::clamp(q, -inner, inner);
      glm::vec3 out = q - core;
      MeshVertex vertex;
      vertex.normal = glm::length(out) > 1e-6f ? glm::normalize(out) : faceNormal;
      vertex.position = core + vertex.normal * r;
      return vertex;
    });
  }
  return Finish(mesh, color);
}

std::shared_ptr<Mesh> Sphere(float radius, const glm::vec4& color, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    float theta = std::numbers::pi_v<float> * static_cast<float>(i) / rings;
    glm::vec2 n(std::sin(theta), std::cos(theta));
    // The sine of pi is not exactly zero in floating point, so both poles get a literal 0 for
    // Lathe to recognise.
    profile.push_back({i == 0 || i == rings ? 0.0f : radius * n.x, radius * n.y, n});
  }
  Lathe(*mesh, profile, segments);
  return Finish(mesh, color);
}

std::shared_ptr<Mesh> Capsule(float radius, float height, const glm::vec4& color, int segments, int capRings) {
  auto mesh = std::make_shared<Mesh>();
  // Half the length of the straight part, as height includes both caps: radius 0.5 and height 2
  // give 0.5, with the tips at y = 1 and -1. When height is less than twice the radius this is 0
  // and the shape is a sphere of the full radius.
  float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= capRings; ++i) {
    float theta = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / capRings;
    glm::vec2 n(std::sin(theta), std::cos(theta));
    profile.push_back({i == 0 ? 0.0f : radius * n.x, straight + radius * n.y, n});
  }
  // The lower cap starts at the equator again, where the upper one ended. The quads between these
  // two rings form the straight wall.
  for (int i = 0; i <= capRings; ++i) {
    float theta = 0.5f * std::numbers::pi_v<float> * (1.0f + static_cast<float>(i) / capRings);
    glm::vec2 n(std::sin(theta), std::cos(theta));
    profile.push_back({i == capRings ? 0.0f : radius * n.x, -straight + radius * n.y, n});
  }
  Lathe(*mesh, profile, segments);
  return Finish(mesh, color);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, const glm::vec4& color, int segments) {
  auto mesh = std::make_shared<Mesh>();
  float h = height * 0.5f;
  Lathe(*mesh, {{radius, h, {1, 0}}, {radius, -h, {1, 0}}}, segments);
  Disc(*mesh, radius, h, 1.0f, segments);
  Disc(*mesh, radius, -h, -1.0f, segments);
  return Finish(mesh, color);
}

std::shared_ptr<Mesh> Cone(float radius, float height, const glm::vec4& color, int segments) {
  auto mesh = std::make_shared<Mesh>();
  float h = height * 0.5f;
  // The side runs down by height while going out by radius, so (height, radius) is square to it:
  // radius 3 and height 4 give (0.8, 0.6).
  glm::vec2 slope = glm::normalize(glm::vec2(height, radius));
  // The tip has one vertex per column, all in the same place but each with the normal of its own
  // direction, which keeps the shading round up to the top.
  Lathe(*mesh, {{0.0f, h, slope}, {radius, -h, slope}}, segments);
  Disc(*mesh, radius, -h, -1.0f, segments);
  return Finish(mesh, color);
}

std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec4& color, glm::ivec2 cells) {
  auto mesh = std::make_shared<Mesh>();
  glm::ivec2 n = glm::max(cells, glm::ivec2(1));
  for (int z = 0; z <= n.y; ++z)
    for (int x = 0; x <= n.x; ++x) {
      MeshVertex v;
      float s = static_cast<float>(x) / n.x, t = static_cast<float>(z) / n.y;
      // Rows run from +z to -z, so v = 0 lies on the +z edge.
      v.position = {(s - 0.5f) * size.x, 0.0f, (0.5f - t) * size.y};
      v.normal = {0, 1, 0};
      v.uv = {s, t};
      mesh->vertices.push_back(v);
    }
  for (int z = 0; z < n.y; ++z)
    for (int x = 0; x < n.x; ++x) {
      // A row has n.x + 1 vertices. With two cells across, the first quad is 0, 1, 4, 3.
      auto a = static_cast<uint32_t>(z * (n.x + 1) + x);
      AddQuad(*mesh, a, a + 1, a + 2 + n.x, a + 1 + n.x);
    }
  return Finish(mesh, color);
}

// The same number of cells both ways; values below 1 count as 1.
std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec4& color, int subdivisions) {
  return Plane(size, color, glm::ivec2(subdivisions));
}

// Stands upright in the xy plane and faces -z, with uv (0, 0) at the corner of lowest x and
// highest y.
std::shared_ptr<Mesh> Quad(const glm::vec2& size, const glm::vec4& color) {
  auto mesh = std::make_shared<Mesh>();
  glm::vec2 h = size * 0.5f;
  const glm::vec2 corners[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    MeshVertex v;
    v.position = {corners[i], 0.0f};
    v.normal = {0, 0, -1};
    v.uv = uvs[i];
    mesh->vertices.push_back(v);
  }
  AddQuad(*mesh, 0, 1, 2, 3);
  return Finish(mesh, color);
}

}  // namespace Meshes

}  // namespace platform
