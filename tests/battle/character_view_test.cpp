/*
 * Tests how a fighter's model is dressed and outlined, and how effects are played by name. The
 * view fixture builds a small model with a head for each of two sets under "Parts" and a cape
 * without meshes under "Extras"; its tests then name parts by path and check which objects are on
 * and which material their renderers carry. The effects test stands apart: it builds its own small
 * tree and reads positions, particles and logged warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/fighters/character_view.h"
#include "battle/fighters/fx_service.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"
#include "test_support.h"

using namespace platform;
using Client::CharacterPartConfig;
using Client::Characters::CharacterView;
using PartType = CharacterPartConfig::PartType;

namespace {

CharacterPartConfig Part(const std::string& path, PartType type) {
  CharacterPartConfig::Authored authored;
  // The path serves as the name too, so each part made here can be told apart by its path alone.
  authored.name = path;
  authored.partType = type;
  authored.path = path;
  return CharacterPartConfig(authored);
}

class CharacterViewTest : public ::testing::Test {
 protected:
  CharacterViewTest() : engine(test::MemoryEngine()) {
    BuildScope scope;
    SceneObject* model = CreateObject("Model");
    for (const char* set : {"Batman", "Hulk"}) {
      // Find returns the "Parts" object made in the first pass, so both heads end up in one tree,
      // as Parts/Batman/Head and Parts/Hulk/Head.
      SceneObject* head = CreateObject("Head", CreateObject(set, Find(model, "Parts")));
      head->SetOn(false);
      // A part's meshes may sit on several pieces below it.
      head->Attach<MeshView>(Meshes::Sphere(0.2f), nullptr);
      CreateObject("Visor", head)->Attach<MeshView>(Meshes::Box({0.1f, 0.1f, 0.1f}), nullptr);
    }
    // The cape gets no MeshView on purpose: it is the part on which an outline has nothing to
    // change.
    CreateObject("Cape", CreateObject("Batman", Find(model, "Extras")))->SetOn(false);
    view = model->Attach<CharacterView>();
    view->_defaultMaterial = Material::Lit();
    view->_outlineMaterial = Material::Outline();
  }

  // Returns the child of that name and creates it when there is none, so branches can be shared
  // between calls.
  static SceneObject* Find(SceneObject* parent, const char* name) {
    SceneObject* found = parent->FindChild(name);
    return found ? found : CreateObject(name, parent);
  }
  SceneObject* At(const char* path) const { return view->sceneObject()->Find(path); }
  // The materials of the part's renderers all match `material`.
  bool Shows(const char* path, const MaterialPtr& material) const {
    std::vector<MeshView*> renderers;
    // The path must name an existing object, since the result of At is used unchecked.
    At(path)->FindComponentsDownward(renderers, true);
    for (auto* r : renderers)
      if (r->sharedMaterial != material) return false;
    // A part without renderers counts as not showing the material; otherwise the empty loop would
    // pass for a match.
    return !renderers.empty();
  }

  tools::EngineHost engine;
  CharacterView* view = nullptr;
};

}  // namespace

TEST_F(CharacterViewTest, DressingSwapsThePartOfTheSlotAndClearsTheOutline) {
  CharacterPartConfig batman = Part("Parts/Batman/Head", PartType::Head);
  CharacterPartConfig hulk = Part("Parts/Hulk/Head", PartType::Head);
  view->SetPart(batman);
  EXPECT_TRUE(At("Parts/Batman/Head")->isOn());
  view->SetPartOutline(PartType::Head, true);
  EXPECT_TRUE(Shows("Parts/Batman/Head", view->_outlineMaterial));

  view->SetPart(hulk);
  // Both heads belong to the same slot, so putting on the second must also take off the first.
  EXPECT_FALSE(At("Parts/Batman/Head")->isOn());
  EXPECT_TRUE(At("Parts/Hulk/Head")->isOn());
  EXPECT_TRUE(Shows("Parts/Hulk/Head", view->_defaultMaterial));

  // Outline, then the same part again: shown, with the default material.
  view->SetPartOutline(PartType::Head, true);
  // The part to take off is here also the one to put on, so it must not be left switched off by
  // the swap.
  view->SetPart(hulk);
  EXPECT_TRUE(At("Parts/Hulk/Head")->isOn());
  EXPECT_TRUE(Shows("Parts/Hulk/Head", view->_defaultMaterial));

  // A path that names nothing leaves the slot bare; the old part is already off.
  view->SetPart(Part("Parts/Nobody/Head", PartType::Head));
  EXPECT_FALSE(At("Parts/Hulk/Head")->isOn());
  // The slot forgets its old part as well, rather than keeping a pointer to an object that is off.
  EXPECT_EQ(view->GetPart(PartType::Head), nullptr);
  view->SetPart(Part("", PartType::Head));
  EXPECT_TRUE(view->sceneObject()->isOn()) << "an empty path is not the view itself";
}

TEST_F(CharacterViewTest, OutliningAnEmptySlotOrAPartWithoutMeshesDoesNothing) {
  // At this point the slot holds nothing; the second call below meets a part that is there but has
  // no meshes.
  view->SetPartOutline(PartType::Body, true);
  view->SetPart(Part("Extras/Batman/Cape", PartType::Body));
  view->SetPartOutline(PartType::Body, true);
  EXPECT_TRUE(At("Extras/Batman/Cape")->isOn());
  EXPECT_FALSE(Shows("Parts/Batman/Head", view->_outlineMaterial));
}

TEST_F(CharacterViewTest, OptionalObjectsByExactNameFirstOneWins) {
  SceneObject* first = CreateObject("CaptainA_Shield", view->sceneObject());
  SceneObject* second = CreateObject("CaptainA_Shield", view->sceneObject());
  // "Beam" stands first so that the search has to pass an object that does not match, and the two
  // equal names show that list order decides.
  view->_optionalObjects = {CreateObject("Beam", view->sceneObject()), first, second};
  EXPECT_EQ(view->FindOptionalObject("CaptainA_Shield"), first);
  EXPECT_EQ(view->FindOptionalObject("captaina_shield"), nullptr);
  view->SetActiveOptionalObject("CaptainA_Shield", false);
  EXPECT_FALSE(first->isOn());
  EXPECT_TRUE(second->isOn());
  // No object has this name, and the call just has to return.
  view->SetActiveOptionalObject("Nothing", false);
}

TEST(FxServiceTest, PlaysByNameAtThePointAndWarnsAboutUnknownNames) {
  tools::EngineHost engine(test::MemoryEngine());
  SceneObject* root = CreateObject("Effects");
  auto* fx = root->Attach<Client::FxService>();
  SceneObject* hit = CreateObject("Hit3DBlue", root);
  auto* burst = hit->Attach<ParticleSystem>();
  auto* ring = CreateObject("Ring", hit)->Attach<ParticleSystem>();

  // Twice in one frame: it shows once, at the second place.
  fx->Play("Hit3DBlue", {1, 1, 1});
  fx->Play("Hit3DBlue", {4, 2, 0});
  EXPECT_EQ(hit->position(), glm::vec3(4, 2, 0));
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_TRUE(ring->isPlaying()) << "every particle system of the effect plays";
  // The two places are about 3.3 units apart, so a particle left over from the first call would
  // break the 0.01 limit.
  for (const Particle& p : burst->particles()) EXPECT_LT(glm::distance(p.position, glm::vec3(4, 2, 0)), 0.01f);

  // The capture begins after the known effect was played, so it holds just the two warnings about
  // unknown names.
  LogCapture log;
  fx->Play("Hit3DGreen", {0, 0, 0});
  fx->Play("", {0, 0, 0});
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "FxService.Play(notFoundFx=Hit3DGreen)");
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(log.lines()[1].text, "FxService.Play(notFoundFx=)");
  EXPECT_EQ(root->position(), glm::vec3(0.0f)) << "the service itself is not an effect";
}
