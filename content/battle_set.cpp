#include "content/battle_set.h"

#include <algorithm>
#include <cmath>

#include "battle/overlays/camera_fighting_points.h"
#include "battle/overlays/character_help_label.h"
#include "battle/presentation/impact_director.h"
#include "battle/presentation/knock_out.h"
#include "battle/fighters/fx_names.h"
#include "battle/super_attacks/super_attack_auto_activator.h"
#include "content/arena.h"
#include "content/effects.h"
#include "content/hero_sets/hero_set.h"
#include "content/sounds.h"
#include "content/super_attack_banner.h"
#include "platform/engine_calls.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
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

// Returns the main camera's object.
SceneObject* BuildCameras(BattleSet& set) {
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
  return cameraObject;
}

// What makes the fight feel: the blows' impact, the camera's moves and the knock-out.
void AddPresentation(BattleSet& set, SceneObject& mainCamera) {
  using namespace Client::Presentation;
  auto* moves = mainCamera.Attach<BattleCameraMoves>();
  moves->_hero.reset(set.hero.character);
  moves->_enemy.reset(set.enemy.root);
  for (const Client::Characters::HeroSetName& hero : Client::Characters::kHeroSets)
    moves->_superAttackShots[static_cast<size_t>(hero.type)] = HeroSetOf(hero.type).superAttackShot();
  SceneObject* director = Place("Presentation", {0, 0, 0});
  auto* impact = director->Attach<ImpactDirector>();
  impact->_hero.reset(set.hero.character);
  impact->_enemy.reset(set.enemy.character);
  impact->_sparks.reset(AddImpactSparks(*director));
  impact->_camera.reset(moves);
  auto* knockOut = director->Attach<KnockOut>();
  knockOut->_hero.reset(set.hero.character);
  knockOut->_enemy.reset(set.enemy.character);
  knockOut->_camera.reset(moves);
  set.cameraMoves = moves;
  set.impact = impact;
}

}  // namespace

BattleSet BuildBattleSet(Vantel::SceneLinkRegistrator& registrator, SuperAttackFiring firing, int arenaLook) {
  BattleSet set;
  Arena arena = BuildArena(arenaLook);
  set.room = arena.room;
  set.sky = arena.sky;
  set.hero = BuildHero({0, 0, -kStartGap}, platform::LookAlong(glm::vec3(0, 0, 1)));
  set.enemy = BuildEnemy({0, 0, kStartGap}, platform::LookAlong(glm::vec3(0, 0, -1)));
  Face(set.hero, set.enemy);

  SceneObject* effects = Place("Effects", {0, 0, 0});
  set.fx = effects->Attach<Client::FxService>();
  // The blows' own sounds come with their impact (presentation/impact_director); the sparks'
  // crackle is the effect's.
  set.fx->sounds = {{Client::Fx::kHitSparks, Sound::kZap, 0.8f}};
  BuildEffects(*effects);
  AddPresentation(set, *BuildCameras(set));
  AddSuperAttackBanner(set.hero.character);
  auto* dimmer = set.impact->sceneObject()->Attach<ArenaDimmer>();
  dimmer->_hero.reset(set.hero.character);
  dimmer->_materials = std::move(arena.materials);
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
