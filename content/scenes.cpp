#include "content/battle_set.h"
#include "content/build_ahead.h"
#include "content/debug_tools.h"
#include "content/dressing/dressing_scene.h"
#include "content/heroes/heroes_scene.h"
#include "content/screens/screens_scenes.h"
#include "content/game_assets.h"
#include "content/game_content.h"
#include "content/game_sprites.h"
#include "content/level_scene.h"
#include "content/sounds.h"
#include "content/touch_feedback.h"
#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "services/init_service.h"
#include "ui/widgets.h"

namespace content {

// Every scene carries the bootstrap: the first one initialises, each saves on focus loss;
// and its sound: the music it starts with, the mute key.
void AddInitService(platform::SceneObject* object, const char* music) {
  object->Attach<SoundDirector>()->music = music;
  GameAssets& assets = Assets();
  auto* init = object->Attach<Client::InitService>();
  init->_playerModelSo = &assets.playerModel;
  init->_saveObjects = assets.SaveObjects();
  init->_levelSystemTemplate = &assets.levelSystemTemplate;
  init->_analyticsClientTemplate = &assets.analyticsClientTemplate;
  AddDebugTools();
  AddTouchFeedback();
}

namespace {

void BuildInitScene(platform::Scene& scene) {
  scene.backgroundColor = {0.10f, 0.11f, 0.16f, 1.0f};
  platform::SceneObject* root = platform::CreateObject("Startup");
  root->Attach<SharedObject>();
  AddInitService(root);
  root->Attach<Client::AppInitStartup>();
  root->Attach<BuildAhead>();
  // The title and version fill the second before the first level is up.
  platform::SceneObject* canvas = platform::ui::CreateCanvas("StartupCanvas")->sceneObject();
  Client::Ui::AddTitle(canvas, "KITBASH HEROES", 80.0f);
  Client::Ui::AddLabel(canvas, "Version", platform::ui::RectPlacement::At({0.5f, 0.5f}, {0, -40}, {800, 80}), kVersion,
                       Client::Ui::kSmallestFontSize * 1.2f)
      ->color = {0.75f, 0.78f, 0.88f, 1.0f};
}

// A fight that starts at once, for the level of the stored counter; the run quits once it
// is decided.
void BuildBattleScene(platform::Scene& scene) {
  platform::SceneObject* root = platform::CreateObject("Battle");
  auto* registrator = root->Attach<Vantel::SceneLinkRegistrator>();
  registrator->_typeLinks.push_back(&Assets().enemyModel);
  root->Attach<SharedObject>();
  AddInitService(root, Sound::kFightMusic);
  BattleSet set = BuildBattleSet(*registrator, SuperAttackFiring::Automatic);
  scene.backgroundColor = set.sky;
  AddReferee(*root, set, BattleReferee::Ending::Quit);
}

}  // namespace

void RegisterScenes(platform::Engine& engine) {
  AddGameSprites();
  engine.RegisterScene(kFirstScene, BuildInitScene);
  engine.RegisterScene(kBattleScene, BuildBattleScene);
  engine.RegisterScene(kHeroesScene, BuildHeroesScene);
  engine.RegisterScene(kIconScene, BuildIconScene);
  engine.RegisterScene(kDressingScene, BuildDressingScene);
  engine.RegisterScene(kDressingDragScene, BuildDressingDragScene);
  RegisterScreenScenes(engine);
  const auto& names = Assets().levelNames;
  for (size_t i = 0; i < names.size(); ++i)
    engine.RegisterScene(names[i], [i](platform::Scene& scene) { BuildLevelScene(scene, static_cast<int>(i)); });
}

}  // namespace content
