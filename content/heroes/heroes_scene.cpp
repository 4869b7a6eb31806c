/*
 * Builds two showcase scenes: a grid of the hero sets with hit effects going off among them, and a
 * single hero framed close up. Both get their heroes from AddHero, which builds the rig, then the
 * parts, switches on the parts of one set, starts the idle and hangs a name over the head. In the
 * grid, the effects are built under one object first and then looked up by name for the director,
 * which plays them in turn.
 */
#include "content/heroes/heroes_scene.h"

#include <cmath>
#include <string>

#include "battle/fighters/fighter_names.h"
#include "battle/fighters/fx_names.h"
#include "content/effects.h"
#include "content/game_assets.h"
#include "content/hero_parts.h"
#include "content/hero_rig.h"
#include "content/hero_sets/hero_set.h"
#include "content/heroes/heroes_director.h"
#include "platform/engine_calls.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/render/world_label.h"

namespace content {

namespace {

using namespace platform;
using Client::CharacterPartConfig;
using Client::Characters::SuperAttackType;

// The position is local to the parent, so the name label moves and turns with its hero.
SceneObject* Place(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
  SceneObject* o = CreateObject(name, parent);
  o->setLocalPosition(position);
  return o;
}

// A hero wearing one set whole, turned towards the camera.
SceneObject* AddHero(SuperAttackType set, glm::vec3 at, float yawDegrees) {
  std::string name(Client::Characters::ToString(set));
  SceneObject* model = Place(name, at);
  // The cameras stand at negative z, hence the half turn; yawDegrees comes on top, so -20 gives
  // 160 degrees about the vertical.
  model->setLocalRotation(glm::angleAxis(glm::radians(180.0f + yawDegrees), glm::vec3(0, 1, 0)));
  Animator* animator = BuildHeroRig(*model);
  BuildHeroParts(*model);
  HeroSetOf(set).ShowOff(*model);
  // The cast relies on the part types being numbered from 0 to kPartTypeCount - 1 without gaps.
  for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
    HeroPart(*model, set, static_cast<CharacterPartConfig::PartType>(t))->SetOn(true);
  model->Attach<BlobShadow>()->radius = 0.5f;
  // Not all in step: each starts its idle at another moment.
  animator->Play(Client::Anim::kFightingIdle);
  // Must follow Play, since it moves the clip just started forward: set number 3 begins 0.33 into
  // its idle, set 0 at the start.
  animator->Step(0.11f * static_cast<float>(static_cast<int>(set)));
  // BuildIconScene finds this child as "Name" to hide it, so the two names must change together.
  auto* label = Place("Name", {0.0f, 2.05f, 0.0f}, model)->Attach<WorldLabel>();
  label->text = Assets().HeroSet(set).displayName;  // what the player reads, not the code name
  label->fontSize = 0.2f;
  label->tallestOnScreen = 0.022f;  // about 21 px on a 540x960 screen, so the front row stays apart
  label->outlineWidth = 0.14f;
  label->keepOnScreen = true;
  return model;
}

SceneObject* AddSun() {
  SceneObject* sun = Place("Sun", {0, 10, 0});
  // The light falls downwards and towards positive z, which lights the side of the heroes that
  // faces the camera.
  sun->setRotation(LookAlong(glm::vec3(0.35f, -0.8f, 0.6f)));
  sun->Attach<DirectionalLight>();
  return sun;
}

}  // namespace

void BuildHeroesScene(Scene& scene) {
  scene.backgroundColor = {0.36f, 0.5f, 0.7f, 1.0f};

  AddSun();

  SceneObject* cameraObject = Place("Main Camera", {0.0f, 6.6f, -3.9f});
  // LookAlong takes a direction, so the camera's position is taken from the target: (0, -6, 5.5),
  // a view down at about 47 degrees.
  cameraObject->setRotation(LookAlong(glm::vec3(0.0f, 0.6f, 1.6f) - cameraObject->localPosition()));
  cameraObject->Attach<Camera>()->fieldOfView = 60.0f;

  auto* ground = Place("Ground", {0, 0, 1.5f})
                     ->Attach<MeshView>(Meshes::Plane({12, 10}, {0.5f, 0.68f, 0.42f, 1}), Material::Lit());
  ground->isStatic = true;

  // Rows as wide as they are many (three of three), the back rows wider so every hero shows
  // between the front ones.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(Client::Characters::kSuperAttackTypeCount))));
  // With three columns this is 1, so columns 0, 1 and 2 stand at -1, 0 and 1 times the spacing and
  // the row is centred on x = 0.
  const float middle = static_cast<float>(columns - 1) * 0.5f;
  for (const Client::Characters::HeroSetName& set : Client::Characters::kHeroSets) {
    // The set's own number picks the cell, not its place in kHeroSets. Number 5 with three columns
    // gives row 1, column 2, and so x = 1.4, z = 1.9.
    int i = static_cast<int>(set.type);
    int row = i / columns, column = i % columns;
    float spacing = 1.2f + 0.2f * static_cast<float>(row);
    glm::vec3 at((static_cast<float>(column) - middle) * spacing, 0.0f, 1.9f * static_cast<float>(row));
    // The column suggests a turn of 12, 0 or -12 degrees, and the set's ShowcaseYaw answers with
    // the one used.
    float yaw = HeroSetOf(set.type).ShowcaseYaw((middle - static_cast<float>(column)) * 12.0f);
    AddHero(set.type, at, yaw);
  }

  Spawn(RockFxTemplate(), glm::vec3(0.0f, 0.0f, -1.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  SceneObject* fx = Place("Fx", {0, 0, 0});
  BuildEffects(*fx);
  auto* director = Place("Director", {0, 0, 0})->Attach<HeroesDirector>();
  // Works only after BuildEffects has filled fx, and each name asked for must exist there, as the
  // found object is used at once.
  auto effect = [&](const char* name) { return fx->Find(name)->Get<ParticleSystem>(); };
  // The shots switch between the front of the first row (z = -0.6) and the gap behind it (z =
  // 1.0), and change sides on the way.
  director->shots = {{effect(Client::Fx::kBlueHit), {-0.6f, 1.2f, -0.6f}},
                     {effect(Client::Fx::kYellowHit), {0.7f, 1.3f, 1.0f}},
                     {effect(Client::Fx::kRedHitText), {0.6f, 1.2f, -0.6f}},
                     {effect(Client::Fx::kHitSparks), {-0.7f, 1.3f, 1.0f}}};
  // Four shots at this pace make a round of 0.4 seconds, after which each effect is played again.
  director->interval = 0.1f;
}

void BuildIconScene(Scene& scene) {
  scene.backgroundColor = {1.0f, 0.76f, 0.22f, 1.0f};  // the game's gold, behind a blue hero
  AddSun();
  SceneObject* hero = AddHero(SuperAttackType::CaptainAmerica, {0, 0, 0}, -20.0f);
  hero->Find("Name")->SetOn(false);  // no room for it on a home screen
  SceneObject* cameraObject = Place("Main Camera", {0.0f, 1.5f, -2.0f});
  // Aims at chest height from slightly above, a drop of 0.22 over a distance of 2.
  cameraObject->setRotation(LookAlong(glm::vec3(0.0f, 1.28f, 0.0f) - cameraObject->localPosition()));
  cameraObject->Attach<Camera>()->fieldOfView = 40.0f;
}

}  // namespace content
