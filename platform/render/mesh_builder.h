#pragma once
// Procedural meshes, centred on the origin, with smooth or flat normals as suits the shape,
// one vertex colour over the whole mesh and uvs. Round shapes stand along the y axis.
#include <glm/glm.hpp>

#include <memory>

#include "platform/render/mesh.h"

namespace platform {

namespace Meshes {
std::shared_ptr<Mesh> Box(const glm::vec3& size, const glm::vec4& color = glm::vec4(1.0f));
// A box whose edges and corners are rounded off by `bevel` (clamped to half the smallest side).
std::shared_ptr<Mesh> BevelledBox(const glm::vec3& size, float bevel, const glm::vec4& color = glm::vec4(1.0f),
                                  int bevelSegments = 2);
std::shared_ptr<Mesh> Sphere(float radius, const glm::vec4& color = glm::vec4(1.0f), int segments = 20, int rings = 12);
// `height` is the full height, caps included (at least 2 * radius).
std::shared_ptr<Mesh> Capsule(float radius, float height, const glm::vec4& color = glm::vec4(1.0f), int segments = 16,
                              int capRings = 4);
std::shared_ptr<Mesh> Cylinder(float radius, float height, const glm::vec4& color = glm::vec4(1.0f), int segments = 20);
// Base at y = -height/2, tip at +height/2.
std::shared_ptr<Mesh> Cone(float radius, float height, const glm::vec4& color = glm::vec4(1.0f), int segments = 24);
// Flat on the xz plane, facing +y, cut into `cells` squares along x and z (or as many each way).
std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec4& color, glm::ivec2 cells);
std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec4& color = glm::vec4(1.0f), int subdivisions = 1);
// A quad on the xy plane facing -z (towards a camera that looks along +z), uvs 0..1 with v down.
std::shared_ptr<Mesh> Quad(const glm::vec2& size, const glm::vec4& color = glm::vec4(1.0f));
}  // namespace Meshes

}  // namespace platform
