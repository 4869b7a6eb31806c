/*
 * Checks that a follower object holds the world placement of a bone times a fixed offset, though
 * the two hang in different branches of a model. The fixture builds the hierarchy, Pose turns its
 * bones, and ExpectOnBone compares the follower with a placement worked out from the bone itself.
 * The tests cover switching on, the frames after it, an inactive part, a bone that moves or is
 * destroyed, and an engine that draws no frames.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/animation/bone_follower.h"
#include "tools/engine_host.h"
#include "test_support.h"

using namespace platform;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                 << b.x << ", " << b.y << ", " << b.z << ")";
}

// Where the follower should be: the bone's world placement times the offset.
void ExpectOnBone(const SceneObject& follower, const SceneObject& bone, const BoneFollower& f) {
  ExpectNear(follower.position(), bone.LocalToWorldPoint(f.localOffset), "position");
  glm::quat expected = bone.rotation() * f.localRotation;
  // A quaternion and its negative are the same rotation, so the dot product of two equal rotations
  // may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(follower.rotation(), expected)), 1.0f, 1e-4f) << "rotation";
}

// A model with a two-bone chain in one branch and a follower two levels down another branch.
class BoneFollowerTest : public ::testing::Test {
 protected:
  BoneFollowerTest() : engine(test::MemoryEngine()) {
    model = CreateObject("Model");
    model->setLocalPosition({2, 0, -1});
    model->setLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
    model->setLocalScale(glm::vec3(1.5f));
    SceneObject* upper = CreateObject("Upper", model);
    upper->setLocalPosition({0.2f, 1.4f, 0});
    bone = CreateObject("Lower", upper);
    bone->setLocalPosition({0, -0.3f, 0});
    SceneObject* holder = CreateObject("Parts", model);
    holder->setLocalPosition({0.1f, 0.05f, 0});  // an offset holder proves nothing is assumed identity
    part = CreateObject("Arm", holder);
    // Switched off before the follower is attached, so that each test chooses when the follower
    // first turns on.
    part->SetOn(false);
    piece = CreateObject("Piece", part);
    follower = piece->Attach<BoneFollower>(bone, glm::vec3(0, -0.1f, 0.05f),
                                                 glm::angleAxis(0.4f, glm::vec3(1, 0, 0)));
  }

  // Turns the upper bone by t and the lower one by -1.3 t about another axis. The lower bone hangs
  // from the upper, so both its world position and its rotation change.
  void Pose(float t) {
    bone->parent()->setLocalRotation(glm::angleAxis(t, glm::normalize(glm::vec3(1, 0.2f, 0.3f))));
    bone->setLocalRotation(glm::angleAxis(-1.3f * t, glm::vec3(1, 0, 0)));
  }

  tools::EngineHost engine;
  SceneObject* model;
  SceneObject* bone;
  SceneObject* part;
  SceneObject* piece;
  BoneFollower* follower;
};

TEST_F(BoneFollowerTest, SnapsOntoItsBoneWhenSwitchedOnAndFollowsItEveryFrame) {
  engine.Step();
  Pose(0.8f);
  part->SetOn(true);  // no frame has run since the pose changed
  ExpectOnBone(*piece, *bone, *follower);

  for (float t : {0.2f, 1.1f, -0.6f}) {
    Pose(t);
    // The root shared by bone and piece moves in the same frame as the pose, so the follower must
    // end up right with both changes at once.
    model->setLocalPosition(model->localPosition() + glm::vec3(0.3f, 0, 0.1f));
    engine.Step();
    ExpectOnBone(*piece, *bone, *follower);
  }
}

TEST_F(BoneFollowerTest, AnInactivePartDoesNotMoveUntilItIsShown) {
  engine.Step();
  glm::vec3 before = piece->localPosition();
  Pose(1.0f);
  engine.Step();
  EXPECT_EQ(piece->localPosition(), before);
  part->SetOn(true);
  ExpectOnBone(*piece, *bone, *follower);
}

TEST_F(BoneFollowerTest, KeepsFollowingWhenTheBoneMovesToAnotherBranchOrIsGone) {
  part->SetOn(true);
  SceneObject* elsewhere = CreateObject("Elsewhere");
  elsewhere->setLocalPosition({-4, 2, 3});
  // Bone and piece no longer share a root after this, so a path between them worked out earlier is
  // out of date.
  bone->SetParent(elsewhere, false);
  engine.Step();
  ExpectOnBone(*piece, *bone, *follower);

  glm::vec3 last = piece->position();
  Destroy(bone);
  // The bone goes during the first step; the second is a whole frame without it.
  engine.Step();
  engine.Step();
  EXPECT_EQ(follower->bone.get(), nullptr);
  ExpectNear(piece->position(), last, "stays where it was");
}

// Where nothing is drawn, pieces only snap on when shown; what the game reads keeps following.
TEST(BoneFollowerUndrawnTest, OnlyFollowersTheGameReadsKeepFollowing) {
  EngineConfig config = test::MemoryEngine();
  config.framesDrawn = false;
  tools::EngineHost engine(config);
  SceneObject* model = CreateObject("Model");
  SceneObject* bone = CreateObject("Bone", model);
  bone->setLocalPosition({0, 1, 0});
  SceneObject* part = CreateObject("Part", model);
  part->SetOn(false);
  BoneFollower* followers[2];
  // The flag doubles as the array index: followers[0] has followUndrawn off, followers[1] has it
  // on.
  for (bool readByGame : {false, true}) {
    SceneObject* piece = CreateObject("Piece", part);
    followers[readByGame] = piece->Attach<BoneFollower>(bone, glm::vec3(0, 0.2f, 0));
    followers[readByGame]->followUndrawn = readByGame;
  }
  engine.Step();
  part->SetOn(true);
  glm::vec3 snapped = followers[0]->sceneObject()->position();
  ExpectNear(snapped, bone->LocalToWorldPoint({0, 0.2f, 0}), "snapped on when shown");

  // One radian about z swings the offset from (0, 0.2, 0) to about (-0.17, 0.11, 0), far beyond
  // the tolerance, so a piece that did follow would fail the next check.
  bone->setLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
  engine.Step();
  ExpectNear(followers[0]->sceneObject()->position(), snapped, "a piece stays put");
  ExpectOnBone(*followers[1]->sceneObject(), *bone, *followers[1]);
}

}  // namespace
