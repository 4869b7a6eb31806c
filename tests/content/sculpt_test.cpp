/*
 * Builds small shapes with Sculpt and checks when the finished mesh carries a low detail copy and
 * whether that copy can stand in for it. The table test goes from a recipe through Done() to the
 * copy's triangle count, bounds and facing. The mirror test does the same for Mirrored(), where
 * facing is easily turned inside out.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/sculpt.h"

using content::Sculpt;
using platform::Mesh;
using platform::MeshPtr;

namespace {

const glm::vec4 kWhite(1.0f);

// Every triangle of `mesh` turns its front away from `centre`.
void ExpectFacingAwayFrom(const Mesh& mesh, glm::vec3 centre) {
  // Testing i + 2 keeps an empty index list out of the loop and ignores an incomplete last
  // triangle.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
    glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
    glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
    // The order of the corners decides the sign. For (0,0,1), (1,0,1), (0,1,1) the cross product
    // is (0,0,1) and the dot product with the middle, seen from the origin, is 1; swapping two
    // corners gives -1.
    glm::vec3 face = glm::cross(b - a, c - a);
    // A triangle with no area has no direction to check.
    if (glm::length(face) < 1e-9f) continue;
    ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3;
  }
}

TEST(Sculpt, RoundShapesOfAFightersSizeGetALowDetailCopyWithFewerFacets) {
  struct Case {
    const char* name;
    std::function<void(Sculpt&)> add;
    bool lowDetail;
  };
  const Case kCases[] = {
      {"ball", [](Sculpt& s) { s.Ball(0.1f, kWhite, {0, 0, 0}); }, true},
      {"stretched ball", [](Sculpt& s) { s.Ball(0.08f, kWhite, {0, 0, 0}, {1.0f, 1.4f, 1.0f}); }, true},
      {"rod", [](Sculpt& s) { s.Rod(0.05f, 0.4f, kWhite, {0, 0, 0}); }, true},
      {"bevelled block", [](Sculpt& s) { s.Block({0.2f, 0.3f, 0.2f}, 0.015f, kWhite, {0, 0, 0}); }, true},
      {"small ball, already cut coarse", [](Sculpt& s) { s.Ball(0.05f, kWhite, {0, 0, 0}); }, false},
      {"ball too big to lose facets", [](Sculpt& s) { s.Ball(1.0f, kWhite, {0, 0, 0}); }, false},
      {"drum and spike", [](Sculpt& s) { s.Drum(0.1f, 0.2f, kWhite, {0, 0, 0}).Spike(0.05f, 0.1f, kWhite, {0, 0.2f, 0}); },
       false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Sculpt sculpt;
    c.add(sculpt);
    MeshPtr mesh = sculpt.Done();
    if (!c.lowDetail) {
      EXPECT_FALSE(mesh->lowDetail);
      continue;
    }
    // Must be an assertion that ends the test, since the copy is dereferenced next.
    ASSERT_TRUE(mesh->lowDetail);
    const Mesh& low = *mesh->lowDetail;
    EXPECT_LT(low.triangleCount(), mesh->triangleCount() * 3 / 4);
    EXPECT_GE(mesh->lowDetailUpTo, 200.0f) << "a fighter seen across the ring must get it";
    // The same shape: its bounds stay within the pixel it may differ by at that size.
    float pixel = 1.0f / mesh->lowDetailUpTo;
    // At the smallest allowed limit of 200 a pixel is 1/200 = 0.005 units.
    EXPECT_LE(glm::distance(low.boundsMin(), mesh->boundsMin()), pixel);
    EXPECT_LE(glm::distance(low.boundsMax(), mesh->boundsMax()), pixel);
    ExpectFacingAwayFrom(low, glm::vec3(0.0f));
  }
}

TEST(Sculpt, AMirroredPieceHasAMirroredLowDetailCopyStillFacingOut) {
  Sculpt sculpt;
  sculpt.Ball(0.1f, kWhite, {0.2f, 0, 0}).Rod(0.04f, 0.3f, kWhite, {0.2f, -0.2f, 0});
  MeshPtr left = sculpt.Mirrored();
  ASSERT_TRUE(left->lowDetail);
  // The ball spans x from 0.1 to 0.3 before mirroring, so the mirrored copy must span -0.3 to
  // -0.1.
  EXPECT_NEAR(left->lowDetail->boundsMax().x, -0.1f, 1e-3f);
  EXPECT_NEAR(left->lowDetail->boundsMin().x, -0.3f, 1e-3f);
  // A ball alone, because the facing check needs one centre that the whole surface turns away
  // from; ball and rod together have none.
  Sculpt ball;
  ball.Ball(0.1f, kWhite, {0.2f, 0, 0});
  ExpectFacingAwayFrom(*ball.Mirrored()->lowDetail, {-0.2f, 0, 0});
}

}  // namespace
