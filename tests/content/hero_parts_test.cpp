/*
 * Checks the hero's body parts from the bone table up to a whole scene. The fixture builds the
 * rig, then the parts on it, and keeps the extra objects, a shield and a laser. Tests look parts
 * up by set and type or by path, switch them on, and compare mesh bounds and piece positions with
 * the bones they follow. Others cover card models, templates that are spawned as copies, building
 * on first wear, and the scene that shows every set with the effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/game_assets.h"
#include "battle/super_attacks/captain_america_sa.h"
#include "battle/super_attacks/super_man_sa.h"
#include "content/hero_parts.h"
#include "content/hero_rig.h"
#include "content/heroes/heroes_scene.h"
#include "content/game_content.h"
#include "content/effects.h"
#include "battle/fighters/character_view.h"
#include "battle/fighters/fx_names.h"
#include "platform/animation/bone_follower.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "test_support.h"

using namespace platform;
using Client::CharacterPartConfig;
using PartType = CharacterPartConfig::PartType;
using Client::Characters::SuperAttackType;

namespace {

// Starts inside out, so the first point sets both corners. With no points `lo` stays above `hi`
// and the size comes out negative, which fails the lower limits on height.
struct Bounds {
  glm::vec3 lo{1e9f};
  glm::vec3 hi{-1e9f};
  glm::vec3 centre() const { return (lo + hi) * 0.5f; }
  glm::vec3 size() const { return hi - lo; }
};

std::vector<MeshView*> Renderers(const SceneObject& root) {
  std::vector<MeshView*> found;
  root.FindComponentsDownward(found, true);
  return found;
}

// World bounds of every vertex below `root`.
Bounds WorldBounds(const SceneObject& root) {
  Bounds b;
  for (MeshView* r : Renderers(root)) {
    // Every vertex is carried into the world, rather than the corners of a local box, so the
    // bounds stay tight for a turned piece.
    glm::mat4 world = r->sceneObject()->localToWorldMatrix();
    for (const MeshVertex& v : r->mesh->vertices) {
      glm::vec3 p(world * glm::vec4(v.position, 1.0f));
      b.lo = glm::min(b.lo, p);
      b.hi = glm::max(b.hi, p);
    }
  }
  return b;
}

class HeroPartsTest : public ::testing::Test {
 protected:
  // The rig comes first, because the parts and the extras follow its bones.
  HeroPartsTest() : engine(test::MemoryEngine()) {
    model = CreateObject("Hero");
    animator = content::BuildHeroRig(*model);
    extras = content::BuildHeroParts(*model);
  }

  // Parts come switched off, so each one of the set has to be turned on. Other sets are left as
  // they are: a test that wears several must take the old one off itself.
  void Dress(SuperAttackType set) {
    for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
      content::HeroPart(*model, set, static_cast<PartType>(t))->SetOn(true);
  }
  bool IsBone(const SceneObject* object) const {
    for (int b = 0; b < kHumanBoneCount; ++b)
      if (animator->GetBone(static_cast<HumanBone>(b)) == object) return true;
    return false;
  }

  tools::EngineHost engine;
  SceneObject* model;
  Animator* animator;
  std::vector<SceneObject*> extras;
};

// The rig and the part meshes read one bone table: the built bones stand where the meshes
// expect them, each under the parent the table names.
TEST_F(HeroPartsTest, BuiltBonesStandWhereTheRestPoseSays) {
  for (const content::RigBone& entry : content::HeroRigBones()) {
    SceneObject* bone = animator->GetBone(entry.bone);
    ASSERT_NE(bone, nullptr) << DefaultBoneName(entry.bone);
    glm::vec3 expected = content::RestBonePosition(entry.bone);
    EXPECT_NEAR(glm::distance(bone->position(), expected), 0.0f, 1e-5f) << DefaultBoneName(entry.bone);
    // The table marks the topmost bone by naming it as its own parent; in the scene that bone
    // hangs on the model.
    SceneObject* parent = entry.parent == entry.bone ? model : animator->GetBone(entry.parent);
    EXPECT_EQ(bone->parent(), parent) << DefaultBoneName(entry.bone);
  }
  EXPECT_NEAR(content::RestBonePosition(HumanBone::RightFoot).y, content::HeroRig::kAnkleHeight, 1e-5f);
}

TEST_F(HeroPartsTest, EveryCatalogueEntryHasAnInactivePartOnTheRigAndACentredCardModel) {
  const auto& parts = content::Assets().parts;
  // A fixed count, so adding or dropping a catalogue entry has to be matched here.
  ASSERT_EQ(parts.size(), 54u);
  for (const auto& config : parts) {
    SCOPED_TRACE(config->name());
    SceneObject* part = content::HeroPartAt(*model, config->path());
    ASSERT_NE(part, nullptr);
    // The catalogue path is also the path below the model, so a plain Find must reach the very
    // object the builder returned.
    EXPECT_EQ(model->Find(config->path()), part);
    EXPECT_FALSE(part->isOn());
    ASSERT_FALSE(Renderers(*part).empty());
    for (MeshView* r : Renderers(*part)) {
      EXPECT_EQ(r->sharedMaterial, content::HeroPartMaterial());  // one material: outlining swaps only it
      EXPECT_GT(r->mesh->triangleCount(), 0);
      auto* follower = r->sceneObject()->Get<BoneFollower>();
      ASSERT_NE(follower, nullptr);
      // The bone must belong to this rig; a follower bound to some other object would leave its
      // piece behind when the hero moves.
      EXPECT_TRUE(IsBone(follower->bone.get()));
    }

    const Template* card = content::CardModelTemplate(config->uiModel());
    ASSERT_NE(card, nullptr);
    // Spawned away from the origin, so the centre check shows that the model is centred on the
    // place it is given.
    SceneObject* cardModel = Spawn(*card, glm::vec3(5, 5, 5), glm::quat(1, 0, 0, 0));
    ASSERT_FALSE(Renderers(*cardModel).empty());
    for (MeshView* r : Renderers(*cardModel)) EXPECT_EQ(r->layer, RenderLayer::UiModel);
    Bounds b = WorldBounds(*cardModel);
    EXPECT_LT(glm::distance(b.centre(), glm::vec3(5, 5, 5)), 1e-3f);
    EXPECT_GT(b.size().y, 0.1f);
    EXPECT_LT(b.size().y, 1.3f);
    // Removed in each round, so the card models do not pile up in the scene.
    Destroy(cardModel);
  }
  // Ids with too few or too many steps, an unknown set or part, or the wrong first word must all
  // give null, not the nearest match.
  for (const char* id : {"", "Cards/Hulk", "Cards/Nobody/Head", "Cards/Hulk/Tail", "Parts/Hulk/Head", "Cards/Hulk/Head/x"})
    EXPECT_EQ(content::CardModelTemplate(id), nullptr) << id;
  for (const char* path : {"", "Parts", "Parts/Hulk", "Parts/Nobody/Head", "Parts/Hulk/Tail", "Cards/Hulk/Head", "Parts/Hulk/Head/x"})
    EXPECT_EQ(content::HeroPartAt(*model, path), nullptr) << path;
}

// Parts are built when first worn: swapping back shows the same object, nothing is built twice,
// and the model holds only what was worn.
TEST_F(HeroPartsTest, AViewBuildsAPartOnceWhenItIsFirstWorn) {
  auto* view = model->Attach<Client::Characters::CharacterView>();
  // The view builds through this hook, which here is the same function the other tests call
  // directly.
  view->_buildPart = content::HeroPartAt;
  const auto& hulk = *content::Assets().FindPart("Hulk_Head");
  const auto& tor = *content::Assets().FindPart("Tor_Head");
  SceneObject* parts = model->FindChild(content::kPartsRoot);
  EXPECT_EQ(parts->childCount(), 0);

  view->SetPart(hulk);
  SceneObject* first = view->GetPart(PartType::Head);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, model->Find(hulk.path()));
  EXPECT_TRUE(first->isOn());
  size_t pieces = Renderers(*first).size();
  EXPECT_GT(pieces, 0u);

  // Going to the other head and back must return the same object with as many pieces as before. A
  // rebuild would show as a new pointer or as doubled pieces.
  view->SetPart(tor);
  view->SetPart(hulk);
  EXPECT_EQ(view->GetPart(PartType::Head), first);
  EXPECT_EQ(Renderers(*first).size(), pieces);
  EXPECT_FALSE(model->Find(tor.path())->isOn());
  int built = 0;
  // Parts sit two levels down, grouped by set, so the children of each group are added up. One
  // Hulk head and one Tor head make 2, although the head was changed three times.
  for (int s = 0; s < parts->childCount(); ++s) built += parts->child(s)->childCount();
  EXPECT_EQ(built, 2);
}

TEST_F(HeroPartsTest, EachDressedSetStandsOnTheGroundWithItsPiecesOnTheBones) {
  // All sets are tried on the same model, so each round ends by taking its parts off and putting
  // the model back at the origin. Otherwise the next set would be measured in the wrong place.
  for (int s = 0; s < Client::Characters::kSuperAttackTypeCount; ++s) {
    auto set = static_cast<SuperAttackType>(s);
    SCOPED_TRACE(std::string(ToString(set)));
    Dress(set);
    animator->Play("FightingIdle");
    engine.RunFrames(5);
    Bounds idle = WorldBounds(*model->Find(std::string(content::kPartsRoot) + "/" + std::string(ToString(set))));
    EXPECT_NEAR(idle.lo.y, 0.0f, 0.03f);   // boots on the ground, not in it
    EXPECT_GT(idle.hi.y, 1.6f);            // a head on top
    EXPECT_LT(idle.hi.y, 2.2f);

    // Mid-blow, with the model moved and turned, every piece still sits on its bone.
    model->setLocalPosition({1.5f, 0, -2});
    model->setLocalRotation(glm::angleAxis(2.0f, glm::vec3(0, 1, 0)));
    animator->Play("Attack1");
    engine.RunFrames(12);
    std::vector<BoneFollower*> followers;
    model->Find(std::string(content::kPartsRoot) + "/" + std::string(ToString(set)))->FindComponentsDownward(followers);
    // Fixes the number of pieces in a set, so one that lost its follower cannot slip past the loop
    // below.
    EXPECT_EQ(followers.size(), 16u);
    for (BoneFollower* f : followers)
      EXPECT_LT(glm::distance(f->sceneObject()->position(), f->bone->position()), 1e-4f) << f->sceneObject()->name();

    for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
      model->Find(content::HeroPartPath(set, static_cast<PartType>(t)))->SetOn(false);
    model->setLocalPosition(glm::vec3(0));
    model->setLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

TEST_F(HeroPartsTest, TheExtraObjectsAreInactiveOnTheModelAndRideTheForearmAndTheHead) {
  // The order is part of what is checked: tests take the shield as index 0 and the laser as index
  // 1.
  ASSERT_EQ(extras.size(), 2u);
  EXPECT_EQ(extras[0]->name(), Client::Characters::SuperAttacks::CaptainAmerica_SA::kShield);
  EXPECT_EQ(extras[1]->name(), Client::Characters::SuperAttacks::SuperMan_SA::kLaser);
  for (SceneObject* extra : extras) {
    EXPECT_EQ(extra->parent(), model);
    EXPECT_FALSE(extra->isOn());
    EXPECT_NE(extra->Get<MeshView>(), nullptr);
  }

  animator->Play("Attack0");
  engine.RunFrames(10);
  // Switched on after the last frame and measured without another step, so the extras must be in
  // place the moment they appear. A laser that waited for the next frame would flash in its old
  // position.
  for (SceneObject* extra : extras) extra->SetOn(true);
  EXPECT_LT(glm::distance(extras[0]->position(), animator->GetBone(HumanBone::LeftLowerArm)->position()), 0.2f);
  SceneObject* head = animator->GetBone(HumanBone::Head);
  EXPECT_LT(glm::distance(extras[1]->position(), head->position()), 0.3f);
  // The beam points where the face looks.
  EXPECT_GT(glm::dot(extras[1]->forward(), head->forward()), 0.99f);
}

TEST_F(HeroPartsTest, TheThrownShieldAndTheRocksAreTemplates) {
  // The shield on the arm is itself spawned from a template, and the flying copy comes from the
  // same one. Comparing mesh pointers shows that the mesh is shared, not rebuilt.
  ASSERT_NE(extras[0]->spawnedFrom(), nullptr);
  SceneObject* shield = Spawn(*extras[0]->spawnedFrom(), glm::vec3(0, 1, 2), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(shield->name(), Client::Characters::SuperAttacks::CaptainAmerica_SA::kShield);
  EXPECT_EQ(shield->Get<MeshView>()->mesh, extras[0]->Get<MeshView>()->mesh);

  SceneObject* rocks = Spawn(content::RockFxTemplate(), glm::vec3(0, 0, 1), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(rocks->name(), content::kRockFxTemplate);
  engine.Step();
  // Measured after a single frame and again 40 frames later, so the growth is seen on the same
  // object.
  Bounds early = WorldBounds(*rocks);
  engine.RunFrames(40);
  Bounds grown = WorldBounds(*rocks);
  EXPECT_LT(early.size().y, grown.size().y);  // they jut out of the ground
  EXPECT_GT(grown.size().y, 0.3f);
  EXPECT_NEAR(grown.lo.y, 0.0f, 0.15f);
  std::vector<ParticleSystem*> dust;
  rocks->FindComponentsDownward(dust);
  ASSERT_EQ(dust.size(), 1u);
  // The dust starts by itself when the rocks are spawned, and only once.
  EXPECT_EQ(dust[0]->playCount(), 1);
}

TEST(HeroesScene, ShowsEveryWholeSetAndFiresEveryEffectHeadless) {
  tools::EngineHost engine(test::MemoryEngine());
  content::RegisterScenes(engine);
  // Set up before the scene opens, so warnings and errors from building it count as well as those
  // from the frames after it.
  LogCapture log;
  engine.OpenSceneNow(content::kHeroesScene);
  // A second and a half, in which each of the four effects must have played at least once.
  engine.RunFrames(90);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  for (int s = 0; s < Client::Characters::kSuperAttackTypeCount; ++s) {
    auto set = static_cast<SuperAttackType>(s);
    SceneObject* hero = engine.activeScene()->Find(std::string(ToString(set)));
    ASSERT_NE(hero, nullptr);
    for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
      EXPECT_TRUE(hero->Find(content::HeroPartPath(set, static_cast<PartType>(t)))->activeInTree());
  }
  for (const char* name : {Client::Fx::kBlueHit, Client::Fx::kYellowHit, Client::Fx::kRedHitText, Client::Fx::kHitSparks})
    EXPECT_GE(engine.activeScene()->Find(std::string("Fx/") + name)->Get<ParticleSystem>()->playCount(), 1) << name;
}

}  // namespace
