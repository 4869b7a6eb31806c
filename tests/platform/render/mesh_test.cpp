/*
 * Checks the mesh shapes for size, normals and winding, and the batcher for how it sorts mesh
 * views into batches and writes out their geometry. Plain mesh tests work on a Mesh alone. Batcher
 * tests attach views to scene objects in an engine held by a fixture, pass the list of views to
 * Group, and hand a resulting batch to Fill, which appends world-space vertices and indices to the
 * caller's buffers. Facing is tested the same way throughout: the cross product of two triangle
 * edges must point the way the vertex normals do.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <utility>

#include "tools/engine_host.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "test_support.h"

using namespace platform;

namespace {

// The mesh is held as a function, so it is built inside the test loop and not while the table is
// initialised.
struct Kind {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  glm::vec3 extent;  // expected half size of the bounds
  // True where the surface encloses the origin, so that "outward" can be tested. A flat plane runs
  // through the origin, where that test would give 0 and fail.
  bool closed;
};

// Extents are halves of the sizes passed in: a box of 1 by 2 by 3 reaches 0.5, 1 and 1.5. The
// capsule's 2.0 is its whole height with the caps, as it reaches only 1 up and down.
const Kind kKinds[] = {
    {"box", [] { return Meshes::Box({1, 2, 3}); }, {0.5f, 1, 1.5f}, true},
    {"bevelled box", [] { return Meshes::BevelledBox({1, 2, 3}, 0.2f); }, {0.5f, 1, 1.5f}, true},
    {"sphere", [] { return Meshes::Sphere(0.5f); }, {0.5f, 0.5f, 0.5f}, true},
    {"capsule", [] { return Meshes::Capsule(0.25f, 2.0f); }, {0.25f, 1, 0.25f}, true},
    {"cylinder", [] { return Meshes::Cylinder(0.5f, 1.0f); }, {0.5f, 0.5f, 0.5f}, true},
    {"cone", [] { return Meshes::Cone(0.5f, 1.0f); }, {0.5f, 0.5f, 0.5f}, true},
    {"plane", [] { return Meshes::Plane({2, 4}, glm::vec4(1), 3); }, {1, 0, 2}, false},
    {"plane cut 1 by 4", [] { return Meshes::Plane({2, 4}, glm::vec4(1), glm::ivec2(1, 4)); }, {1, 0, 2}, false},
};

TEST(Meshes, EveryKindHasItsSizeUnitNormalsAndTrianglesFacingOut) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::shared_ptr<Mesh> mesh = kind.build();
    // Without this an empty mesh would pass the loops below, which would then check nothing.
    ASSERT_GT(mesh->triangleCount(), 0);
    EXPECT_NEAR(glm::distance(mesh->boundsMax(), kind.extent), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(mesh->boundsMin(), -kind.extent), 0.0f, 1e-4f);
    for (const MeshVertex& v : mesh->vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    // This has to stop the test on failure, because the triangle loop uses these indices to read
    // vertices.
    for (uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size());
    // The winding agrees with the normals, and for closed shapes they point away from the middle.
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const MeshVertex& a = mesh->vertices[mesh->indices[i]];
      const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
      const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
      glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      // The cross product's length is twice the triangle's area, so a triangle of almost no area
      // has no dependable direction to test.
      if (glm::length(face) < 1e-9f) continue;
      ASSERT_GE(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
      glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
      if (kind.closed) {
        // The closed shapes are convex and centred on the origin, so the vector to a triangle's
        // centre already points outward and can stand in for a normal.
        ASSERT_GT(glm::dot(face, centre), 0.0f) << "triangle " << i / 3;
      }
    }
  }
}

TEST(Meshes, AppendPlacesAndTintsAndKeepsMirroredPartsFacingOut) {
  Mesh combined;
  combined.Append(*Meshes::Box({1, 1, 1}, {1, 1, 1, 1}), glm::translate(glm::mat4(1), glm::vec3(3, 0, 0)), {1, 0, 0, 1});
  // Scaling x by -1 mirrors the box, which reverses the winding of its triangles. Append has to
  // turn them back, or the facing check below fails for this second part.
  combined.Append(*Meshes::Box({1, 1, 1}), glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)));
  // The first box is moved to x = 3 and reaches half a unit further, 3.5. The mirrored one stays
  // within 0.5 of the origin and leaves the maximum alone.
  EXPECT_NEAR(combined.boundsMax().x, 3.5f, 1e-5f);
  EXPECT_EQ(combined.vertices.front().color, glm::vec4(1, 0, 0, 1));
  for (size_t i = 0; i < combined.indices.size(); i += 3) {
    const MeshVertex& a = combined.vertices[combined.indices[i]];
    const MeshVertex& b = combined.vertices[combined.indices[i + 1]];
    const MeshVertex& c = combined.vertices[combined.indices[i + 2]];
    // A triangle without area gives 0 here and fails, since this loop skips none.
    ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0.0f);
  }
}

class BatcherTest : public ::testing::Test {
 protected:
  BatcherTest() : engine(test::MemoryEngine()) {}
  // Views are grouped in the order they were added, which the tests rely on when they pick a batch
  // by index. The list holds plain pointers to components that live on the engine's objects.
  MeshView* Add(MeshPtr mesh, MaterialPtr material, glm::vec3 at, bool isStatic = false) {
    SceneObject* o = engine.CreateObject("Mesh");
    o->setPosition(at);
    auto* r = o->Attach<MeshView>(std::move(mesh), std::move(material));
    r->isStatic = isStatic;
    renderers.push_back(r);
    return r;
  }
  tools::EngineHost engine;
  std::vector<MeshView*> renderers;
};

TEST_F(BatcherTest, OneBatchPerMaterialAndStaticFlagAndOnePerTransparentMesh) {
  MeshPtr box = Meshes::Box({1, 1, 1});
  MaterialPtr red = Material::Lit({1, 0, 0, 1}), blue = Material::Lit({0, 0, 1, 1});
  MaterialPtr glass = Material::Unlit({1, 1, 1, 0.5f}, BlendMode::Alpha);
  // Even numbers are blue, so blue is seen first and becomes batch 0, with ten boxes at x = 0, 2,
  // ... 18. Red follows as batch 1.
  for (int i = 0; i < 20; ++i) Add(box, i % 2 ? red : blue, {static_cast<float>(i), 0, 0});
  for (int i = 0; i < 5; ++i) Add(box, red, {0, 0, static_cast<float>(i)}, true);
  Add(box, glass, {0, 2, 0});
  Add(box, glass, {0, 3, 0});
  Add(box, nullptr, {0, 4, 0});
  std::vector<MeshBatch> batches = MeshBatcher::Group(renderers, RenderLayer::kEverything);
  // The 28 views fall into 10 blue, 10 red, 5 static red, two single glass ones and one without a
  // material. Static red stays apart from moving red, and the glass meshes are not merged although
  // they share a material.
  ASSERT_EQ(batches.size(), 6u);  // red, blue, static red, two glass, default
  EXPECT_EQ(batches[0].members.size(), 10u);
  EXPECT_TRUE(batches[2].isStatic);
  // A view with a null material is drawn with the default one and is not dropped.
  EXPECT_EQ(batches[5].material, Material::Default().get());

  // World-space vertices, indices offset past what was already there.
  std::vector<BatchVertex> vertices(7);
  std::vector<uint32_t> indices;
  // The buffer already holds 7 vertices, as if another batch had been filled before. Fill must
  // append after them and add 7 to each index, so the lowest index is 7.
  MeshBatcher::Fill(batches[0], vertices, indices);
  EXPECT_EQ(vertices.size(), 7 + 10 * box->vertices.size());
  EXPECT_EQ(*std::min_element(indices.begin(), indices.end()), 7u);
  float right = -1e9f;
  for (const BatchVertex& v : vertices) right = std::max(right, v.position.x);
  EXPECT_NEAR(right, 18.5f, 1e-5f) << "the last blue box stands at x = 18";
}

TEST_F(BatcherTest, TheSignatureChangesWithPlacementMeshAndTintOnly) {
  MeshPtr box = Meshes::Box({1, 1, 1});
  MaterialPtr stone = Material::Lit();
  MeshView* a = Add(box, stone, {0, 0, 0}, true);
  Add(box, stone, {2, 0, 0}, true);
  // Groups afresh on each call, because a batch holds the signature from when it was made. Both
  // boxes share material and static flag, so the front batch holds them both.
  auto signature = [&] { return MeshBatcher::Group(renderers, RenderLayer::kEverything).front().signature; };
  uint64_t before = signature();
  EXPECT_EQ(signature(), before);
  a->sceneObject()->setPosition({0, 1, 0});
  uint64_t moved = signature();
  EXPECT_NE(moved, before);
  a->tint = {1, 0, 0, 1};
  // Compared with the signature after the move, not the first one, so the tint alone has to
  // account for the difference.
  EXPECT_NE(signature(), moved);
}

TEST_F(BatcherTest, LayersOutsideTheMaskAndEmptyRenderersAreLeftOut) {
  MeshView* card = Add(Meshes::Sphere(1), nullptr, {0, 0, 0});
  card->layer = RenderLayer::UiModel;
  // A view without a mesh is left out under either mask, which is why the full mask below finds
  // two members among three views.
  Add(nullptr, nullptr, {0, 0, 0});
  Add(Meshes::Box({1, 1, 1}), nullptr, {0, 0, 0});
  uint32_t mainMask = RenderLayer::kEverything & ~RenderLayer::Bit(RenderLayer::UiModel);
  std::vector<MeshBatch> batches = MeshBatcher::Group(renderers, mainMask);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].members.size(), 1u);
  EXPECT_EQ(MeshBatcher::Group(renderers, RenderLayer::kEverything)[0].members.size(), 2u);
}

TEST_F(BatcherTest, FilledVerticesMatchTheMatrixProductsAndMirroredPartsStayFacingOut) {
  // A sphere has its own colour per vertex here, so runs of equal colours start and stop.
  std::shared_ptr<Mesh> ball = Meshes::Sphere(0.5f);
  // The two patterns give both runs and breaks: vertices 1 and 2 share a colour, while 3, 4 and 5
  // each differ from the one before.
  for (size_t i = 0; i < ball->vertices.size(); ++i)
    ball->vertices[i].color = glm::vec4(i % 3 == 0 ? 0.2f : 0.8f, i % 5 == 0 ? 0.1f : 0.5f, 1, 1);
  ball->MarkChanged();
  MeshView* plain = Add(ball, nullptr, {1, 2, 3});
  MeshView* mirrored = Add(ball, nullptr, {-2, 0, 1});
  // The negative x mirrors the ball, and the uneven scale makes the plain world matrix wrong for
  // normals. Together with the rotation this covers the hard cases of Fill.
  mirrored->sceneObject()->setLocalScale({-1.5f, 2.0f, 1.0f});
  mirrored->sceneObject()->setRotation(glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 0))));
  mirrored->tint = {0.5f, 1, 1, 0.75f};
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshBatch> batches = MeshBatcher::Group(renderers, RenderLayer::kEverything);
  ASSERT_EQ(batches.size(), 1u);
  MeshBatcher::Fill(batches[0], vertices, indices);
  ASSERT_EQ(vertices.size(), 2 * ball->vertices.size());
  ASSERT_EQ(indices.size(), 2 * ball->indices.size());
  for (const MeshView* r : {plain, mirrored}) {
    // Members are written in the order they were added, so the plain copy takes the first block of
    // vertices and the mirrored one the block after it.
    size_t first = r == plain ? 0 : ball->vertices.size();
    glm::mat4 world = r->sceneObject()->localToWorldMatrix();
    // Normals need the inverse transpose of the matrix; under uneven scale the matrix itself would
    // tilt them off the surface.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
    for (size_t i = 0; i < ball->vertices.size(); ++i) {
      const MeshVertex& v = ball->vertices[i];
      const BatchVertex& out = vertices[first + i];
      EXPECT_EQ(out.position, glm::vec3(world * glm::vec4(v.position, 1.0f))) << i;
      glm::vec3 n = normals * v.normal;
      // Positions and normals are compared exactly, so Fill must round as these expressions do.
      // Dividing by the length can differ in the last bit from glm::normalize, which multiplies by
      // an inverse square root.
      EXPECT_EQ(out.normal, n / glm::length(n)) << i;
      // The tint is multiplied in before packing; tinting colours already packed to bytes could
      // round differently.
      EXPECT_EQ(out.color, MeshBatcher::PackColor(v.color * r->tint)) << i;
    }
  }
  // Every triangle still faces along its normals, the mirrored copy's included.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const BatchVertex& a = vertices[indices[i]];
    const BatchVertex& b = vertices[indices[i + 1]];
    const BatchVertex& c = vertices[indices[i + 2]];
    glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
  }
}

TEST(Meshes, CopiesAndEditsDropTheLowDetailCopy) {
  const std::pair<const char*, std::function<void(Mesh&)>> kEdits[] = {
      {"set colour", [](Mesh& m) { m.SetColor({1, 0, 0, 1}); }},
      {"append", [](Mesh& m) { m.Append(*Meshes::Box({1, 1, 1})); }},
      {"assign", [](Mesh& m) { m = *Meshes::Box({1, 1, 1}); }},
      {"vertices edited", [](Mesh& m) {
         // Writing to the vertices directly goes unnoticed by the mesh, so MarkChanged is what
         // drops the low-detail copy here.
         m.vertices[0].position.x += 1.0f;
         m.MarkChanged();
       }},
  };
  for (const auto& [name, edit] : kEdits) {
    SCOPED_TRACE(name);
    Mesh ball(*Meshes::Sphere(1.0f));
    ball.lowDetail = Meshes::Sphere(1.0f, glm::vec4(1.0f), 8, 6);
    // Checked while the source still has its low-detail shape, before the edit removes it.
    EXPECT_FALSE(Mesh(ball).lowDetail) << "a copy may be edited apart from its low-detail shape";
    edit(ball);
    EXPECT_FALSE(ball.lowDetail);
  }
}

TEST_F(BatcherTest, AMeshSmallOnScreenIsDrawnFromItsLowDetailCopy) {
  auto ball = std::make_shared<Mesh>(*Meshes::Sphere(1.0f));
  auto coarse = Meshes::Sphere(1.0f, glm::vec4(1.0f), 8, 6);
  ball->lowDetail = coarse;
  ball->lowDetailUpTo = 100.0f;
  MeshView* r = Add(ball, nullptr, {0, 0, 0});
  // Detail is chosen by pixels per mesh unit at the nearest point of the bounds, with 100 as the
  // limit. From 11.8 away that point is about 10.07 off, giving 99.3, so low; from 11.6 it is 9.87
  // off, giving 101.3, so full. Grown three times, the bounds reach 5.2, and 3 * 1000 / 15.8 is
  // about 190, so full again.
  struct Case {
    const char* name;
    glm::vec3 eye;
    float grow;
    float pixelsAtUnitDistance;
    bool low;
  };
  // The ball's bounds reach sqrt(3) from its centre (times its growth): 1000 pixels a unit seen
  // from 1 away is 100 a unit from 10.
  const Case kCases[] = {
      {"far", {0, 0, -21}, 1, 1000, true},
      {"just small enough", {0, 0, -11.8f}, 1, 1000, true},
      {"just too near", {0, 0, -11.6f}, 1, 1000, false},
      {"grown to three times its size", {0, 0, -21}, 3, 1000, false},
      {"eye inside it", {0, 0, 0.5f}, 1, 1000, false},
      {"no view scale", {0, 0, -21}, 1, 0, false},
  };
  uint64_t lowSignature = 0, fullSignature = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    r->sceneObject()->setLocalScale(glm::vec3(c.grow));
    // Group receives the eye and the pixel scale as its view. A scale of 0 keeps full detail, and
    // so does an eye inside the bounds, where there is no distance to divide by.
    std::vector<MeshBatch> batches = MeshBatcher::Group(renderers, RenderLayer::kEverything, {c.eye, c.pixelsAtUnitDistance});
    ASSERT_EQ(batches.size(), 1u);
    const Mesh* drawn = batches[0].members[0].mesh;
    EXPECT_EQ(drawn, c.low ? coarse.get() : ball.get());
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    MeshBatcher::Fill(batches[0], vertices, indices);
    EXPECT_EQ(vertices.size(), drawn->vertices.size());
    EXPECT_EQ(batches[0].indexCount, static_cast<int>(drawn->indices.size()));
    // Only cases at natural size are kept, because growing the ball changes its placement and so
    // would change the signature by itself.
    if (c.grow == 1.0f) (c.low ? lowSignature : fullSignature) = batches[0].signature;
  }
  EXPECT_NE(lowSignature, fullSignature) << "a kept static batch must be rebuilt when its detail changes";
}

TEST_F(BatcherTest, PartsFollowTheirBonesThroughTheHierarchy) {
  // Rigid skinning: a part mesh parented to a bone moves with it, with nothing else to do.
  SceneObject* rig = engine.CreateObject("Rig");
  SceneObject* bone = engine.CreateObject("Arm", rig);
  bone->setLocalPosition({1, 2, 0});
  SceneObject* part = engine.CreateObject("Part", bone);
  part->setLocalPosition({0, -0.5f, 0});
  auto* r = part->Attach<MeshView>(Meshes::Box({0.2f, 0.2f, 0.2f}), nullptr);
  // The rig is moved and the bone turned after the view was attached, so the result is right only
  // if world matrices are worked out when the batch is made.
  rig->setPosition({10, 0, 0});
  bone->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  std::vector<MeshView*> one{r};
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  MeshBatcher::Fill(MeshBatcher::Group(one, RenderLayer::kEverything)[0], vertices, indices);
  glm::vec3 centre(0);
  for (const BatchVertex& v : vertices) centre += v.position;
  centre /= static_cast<float>(vertices.size());
  // The bone stands at (10, 0, 0) + (1, 2, 0) = (11, 2, 0). A quarter turn about z takes the
  // part's offset (0, -0.5, 0) to (0.5, 0, 0), which puts the box's centre at (11.5, 2, 0).
  EXPECT_NEAR(glm::distance(centre, glm::vec3(11.5f, 2, 0)), 0.0f, 1e-4f);
}

}  // namespace
