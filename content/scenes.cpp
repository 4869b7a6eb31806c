#include <array>

#include "content/battle_set.h"
#include "content/gallery/gallery_scene.h"
#include "content/gallery/sample_screen.h"
#include "content/heroes/heroes_scene.h"
#include "content/game_assets.h"
#include "content/game_content.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/engine.h"
#include "services/init_service.h"
#include "services/scene_analytics.h"

namespace content {

namespace {

// Every scene carries the bootstrap: the first one initialises, each saves on focus loss.
void AddInitService(platform::SceneObject* object) {
  GameAssets& assets = Assets();
  auto* init = object->AddComponent<Client::InitService>();
  init->_playerModelSo = &assets.playerModel;
  init->_saveObjects = assets.SaveObjects();
  init->_levelSystemTemplate = &assets.levelSystemTemplate;
  init->_analyticsClientTemplate = &assets.analyticsClientTemplate;
}

void BuildInitScene(platform::Scene& scene) {
  scene.backgroundColor = {0.10f, 0.11f, 0.16f, 1.0f};
  platform::SceneObject* root = platform::CreateObject("Startup");
  root->AddComponent<SharedObject>();
  AddInitService(root);
  root->AddComponent<Client::AppInitStartup>();
}

// A level: its own colour, its registrator and the stage of its fight, which starts at once
// until the game-flow states exist; a win goes on to the next level, a loss replays this one.
void BuildLevelScene(platform::Scene& scene, int index) {
  static const std::array<glm::vec4, 5> colours = {glm::vec4(0.20f, 0.32f, 0.52f, 1), glm::vec4(0.45f, 0.25f, 0.45f, 1),
                                                   glm::vec4(0.22f, 0.45f, 0.30f, 1), glm::vec4(0.55f, 0.35f, 0.20f, 1),
                                                   glm::vec4(0.30f, 0.30f, 0.34f, 1)};
  scene.backgroundColor = colours[index % colours.size()];
  platform::SceneObject* root = platform::CreateObject("Level");
  auto* registrator = root->AddComponent<Vantel::SceneLinkRegistrator>();
  registrator->_typeLinks.push_back(&Assets().enemyModel);
  root->AddComponent<SharedObject>();
  AddInitService(root);
  registrator->_typeLinks.push_back(root->AddComponent<Client::SceneAnalytics>());
  BattleSet set = BuildBattleSet(*registrator, SuperAttackFiring::Button);
  AddReferee(*root, set, BattleReferee::Ending::NextLevel);
}

// A fight that starts at once, for the level of the stored counter; the run quits once it
// is decided.
void BuildBattleScene(platform::Scene& scene) {
  scene.backgroundColor = {0.52f, 0.68f, 0.86f, 1.0f};
  platform::SceneObject* root = platform::CreateObject("Battle");
  auto* registrator = root->AddComponent<Vantel::SceneLinkRegistrator>();
  registrator->_typeLinks.push_back(&Assets().enemyModel);
  root->AddComponent<SharedObject>();
  AddInitService(root);
  BattleSet set = BuildBattleSet(*registrator, SuperAttackFiring::Automatic);
  AddReferee(*root, set, BattleReferee::Ending::Quit);
}

}  // namespace

void RegisterScenes(platform::Engine& engine) {
  engine.RegisterScene(kFirstScene, BuildInitScene);
  engine.RegisterScene(kGalleryScene, BuildGalleryScene);
  engine.RegisterScene(kGalleryUiScene, BuildGalleryUiScene);
  engine.RegisterScene(kBattleScene, BuildBattleScene);
  engine.RegisterScene(kHeroesScene, BuildHeroesScene);
  const auto& names = Assets().levelNames;
  for (size_t i = 0; i < names.size(); ++i)
    engine.RegisterScene(names[i], [i](platform::Scene& scene) { BuildLevelScene(scene, static_cast<int>(i)); });
}

}  // namespace content
