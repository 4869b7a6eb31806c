#include "content/battle_set.h"

#include <algorithm>
#include <cmath>

#include "battle/overlays/camera_fighting_points.h"
#include "battle/overlays/character_help_label.h"
#include "battle/fighters/fx_names.h"
#include "battle/super_attacks/super_attack_auto_activator.h"
#include "content/effects.h"
#include "content/sounds.h"
#include "platform/engine_calls.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "platform/render/directional_light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {

using platform::SceneObject;

constexpr float kStartGap = 2.2f;  // each fighter's distance from the middle at the start
constexpr int kLobbyCameraPriority = 10;
constexpr int kBattleCameraWaiting = 9;  // below the lobby's until the fight runs
// The views of both fighters are framed for a 9:16 screen's width; taller ones see more above
// and below, wider ones more at the sides, and the fight on a screen wider than 4:3 no more
// across than there, so the fighters stand larger on a landscape screen.
constexpr float kPortraitPhone = 9.0f / 16.0f;
constexpr float kWidestFightView = 4.0f / 3.0f;

SceneObject* Place(const char* name, const glm::vec3& position, SceneObject* parent = nullptr) {
  SceneObject* object = platform::CreateObject(name, parent);
  object->setLocalPosition(position);
  return object;
}

platform::MeshView* StaticMesh(SceneObject* object, platform::MeshPtr mesh, platform::MaterialPtr material) {
  auto* renderer = object->Attach<platform::MeshView>(std::move(mesh), std::move(material));
  renderer->isStatic = true;
  return renderer;
}

// Hides the ground under the room while the room is shown: drawn last, that ground would
// only fail the depth test, and a software rasteriser spends as much on those pixels as on lit
// ones.
class CoveredGround : public platform::Component {
 public:
  platform::Ref<SceneObject> ground;

 protected:
  void OnTurnOn() override {
    if (SceneObject* g = ground.get()) g->SetOn(false);
  }
  void OnTurnOff() override {
    if (SceneObject* g = ground.get()) g->SetOn(true);
  }
};

constexpr glm::vec2 kMatSize{6.5f, 7.5f};
constexpr float kGroundSize = 40.0f;
constexpr float kCoveredInset = 0.5f;  // the mat overlaps the hidden ground by this much

// The arena's planes are cut into squares about this wide: their highlight, worked out per
// vertex like the fighters', then follows them as closely as per pixel.
constexpr float kLitCellSize = 3.0f;

int LitCells(glm::vec2 size) { return std::max(1, static_cast<int>(std::ceil(std::max(size.x, size.y) / kLitCellSize))); }

// The ground as three by three planes, the middle one under the mat: cells share their
// corners, so no seam shows between them.
SceneObject* BuildStage() {
  SceneObject* sun = Place("Sun", {0, 10, 0});
  sun->setRotation(platform::LookAlong(glm::vec3(0.45f, -0.8f, 0.35f)));
  sun->Attach<platform::DirectionalLight>();
  auto material = platform::Material::LitPerVertex();
  const glm::vec4 green{0.42f, 0.6f, 0.38f, 1};
  SceneObject* ground = Place("Ground", {0, 0, 0});
  glm::vec2 hole = kMatSize * 0.5f - kCoveredInset;
  const float xs[4] = {-kGroundSize * 0.5f, -hole.x, hole.x, kGroundSize * 0.5f};
  const float zs[4] = {-kGroundSize * 0.5f, -hole.y, hole.y, kGroundSize * 0.5f};
  SceneObject* covered = nullptr;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      glm::vec3 centre((xs[i] + xs[i + 1]) * 0.5f, 0.0f, (zs[j] + zs[j + 1]) * 0.5f);
      glm::vec2 size(xs[i + 1] - xs[i], zs[j + 1] - zs[j]);
      bool middle = i == 1 && j == 1;
      SceneObject* cell = Place(middle ? "CoveredGround" : "GroundCell", centre, ground);
      StaticMesh(cell, platform::Meshes::Plane(size, green, LitCells(size)), material);
      if (middle) covered = cell;
    }
  return covered;
}

// The arena shown while the fight runs: a mat under the fighters and posts round it.
SceneObject* BuildRoom(SceneObject* coveredGround) {
  SceneObject* room = Place("BattleRoom", {0, 0, 0});
  room->Attach<CoveredGround>()->ground.reset(coveredGround);
  auto lit = platform::Material::LitPerVertex();
  // The ring before the mat it lies on: drawn in that order, the mat's pixels under it fail the
  // depth test instead of being lit and then covered.
  StaticMesh(Place("Ring", {0, 0.015f, 0}, room), platform::Meshes::Cylinder(1.3f, 0.01f, {0.68f, 0.58f, 0.42f, 1}, 48), lit);
  StaticMesh(Place("Mat", {0, 0.01f, 0}, room), platform::Meshes::Plane(kMatSize, {0.78f, 0.70f, 0.55f, 1}, LitCells(kMatSize)), lit);
  for (int i = 0; i < 4; ++i) {
    float x = (i % 2 == 0 ? -1.0f : 1.0f) * 3.0f;
    float z = (i < 2 ? -1.0f : 1.0f) * 3.5f;
    StaticMesh(Place("Post", {x, 0.6f, z}, room), platform::Meshes::BevelledBox({0.25f, 1.2f, 0.25f}, 0.05f, {0.9f, 0.9f, 0.92f, 1}),
               lit);
  }
  room->SetOn(false);
  return room;
}

void BuildCameras(BattleSet& set) {
  SceneObject* cameraObject = Place("Main Camera", {4, 3, 0});
  cameraObject->Attach<platform::Camera>()->fieldOfView = 50;
  cameraObject->Attach<platform::CameraDirector>()->defaultBlend = 1.0f;

  // The lobby shows both fighters facing off from the battle camera's side, so the move into
  // the fight is a push in that keeps them both in view.
  SceneObject* lobbyAim = Place("LobbyAim", {0, 1.3f, 0.0f});
  SceneObject* lobbyStand = Place("LobbyCamera", {10.5f, 3.6f, -0.6f});
  set.lobbyCamera = lobbyStand->Attach<platform::VirtualCamera>();
  set.lobbyCamera->priority = kLobbyCameraPriority;
  set.lobbyCamera->lookAt.reset(lobbyAim);
  set.lobbyCamera->fieldOfView = 50;
  set.lobbyCamera->keepWidthBelowAspect = kPortraitPhone;

  // The battle camera stands beside the fighters and looks between them, at chest height.
  auto* position = Place("CameraPositionPoint", {0, 0, 0})->Attach<Client::CameraFightingPositionPoint>();
  position->_characterA.reset(set.hero.root);
  position->_characterB.reset(set.enemy.root);
  // Far enough to the side that both fighters with their names fit a portrait screen's width.
  position->_z = 4.6f;
  position->_y = 1.2f;
  auto* look = Place("CameraLookAtPoint", {0, 0, 0})->Attach<Client::CameraFightingLookAtPoint>();
  look->_characterA.reset(set.hero.root);
  look->_characterB.reset(set.enemy.root);
  SceneObject* aim = Place("Aim", {0, 1.5f, 0}, look->sceneObject());
  // The hint floats between the fighters, where the camera looks, so it is never cut off.
  if (set.hero.tapHint) set.hero.tapHint->SetParent(look->sceneObject(), false);
  set.battleCamera = Place("BattleCamera", {0, 0, 0})->Attach<platform::VirtualCamera>();
  set.battleCamera->priority = kBattleCameraWaiting;
  set.battleCamera->follow.reset(position->sceneObject());
  set.battleCamera->lookAt.reset(aim);
  set.battleCamera->fieldOfView = 50;
  set.battleCamera->keepWidthBelowAspect = kPortraitPhone;
  set.battleCamera->keepWidthAboveAspect = kWidestFightView;
}

}  // namespace

BattleSet BuildBattleSet(Vantel::SceneLinkRegistrator& registrator, SuperAttackFiring firing) {
  BattleSet set;
  set.room = BuildRoom(BuildStage());
  set.hero = BuildHero({0, 0, -kStartGap}, platform::LookAlong(glm::vec3(0, 0, 1)));
  set.enemy = BuildEnemy({0, 0, kStartGap}, platform::LookAlong(glm::vec3(0, 0, -1)));
  Face(set.hero, set.enemy);

  SceneObject* effects = Place("Effects", {0, 0, 0});
  set.fx = effects->Attach<Client::FxService>();
  set.fx->sounds = {{Client::Fx::kBlueHit, Sound::kHit, 0.8f},
                    {Client::Fx::kYellowHit, Sound::kHeavyHit, 1.0f},
                    {Client::Fx::kRedHitText, Sound::kHeavyHit, 1.0f},
                    {Client::Fx::kHitSparks, Sound::kZap, 0.8f}};
  BuildEffects(*effects);
  BuildCameras(set);
  platform::ui::CreatePointerRouter();
  set.hero.character->_superAttackButtonBehaviourEnabled = firing == SuperAttackFiring::Button;
  set.hero.character->_superAttackAutoActivatorEnabled = firing == SuperAttackFiring::Automatic;

  registrator._typeLinks.push_back(set.hero.character);
  registrator._typeLinks.push_back(set.enemy.character);
  registrator._typeLinks.push_back(set.fx);
  registrator._namedLinks.push_back({Client::Characters::CharacterHelpLabel::kLabelLink, set.hero.tapHint});
  registrator._namedLinks.push_back({"battle-room", set.room});
  registrator._namedLinks.push_back({Client::Characters::SuperAttackAutoActivator::kButtonLink, AddSuperAttackAutoButton()});
  return set;
}

BattleReferee* AddReferee(SceneObject& object, const BattleSet& set, BattleReferee::Ending ending) {
  auto* referee = object.Attach<BattleReferee>();
  referee->_player.reset(set.hero.character);
  referee->_enemy.reset(set.enemy.character);
  referee->_battleCamera.reset(set.battleCamera);
  referee->_room.reset(set.room);
  referee->_ending = ending;
  return referee;
}

}  // namespace content
