/*
 * Fills the game's configuration from its data files when the shared instance is first asked for,
 * then sets up the templates for the level loop and the analytics client. Parts are parsed first,
 * because the player model is parsed against them.
 */
#include "content/game_assets.h"

#include "content/catalogue_loader.h"
#include "platform/analytics.h"
#include "platform/engine_calls.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "services/level_loop_system.h"

namespace content {

namespace {

void LoadProgression(GameAssets& assets) {
  assets.parts = ParseParts(ReadAsset("parts.json"), "parts.json");
  CheckEverySetWhole(assets.parts, "parts.json");
  ParsePlayerModel(ReadAsset("player_model.json"), "player_model.json", assets.parts, assets.playerModel);
  // Each tab is split over two parallel lists, so tabModels[i] and tabPartTypes[i] must keep
  // describing the same tab.
  for (SlotTab& tab : ParseTabs(ReadAsset("tabs.json"), "tabs.json")) {
    assets.tabModels.push_back(std::move(tab.model));
    assets.tabPartTypes.push_back(std::move(tab.partTypes));
  }
  assets.heroSets = ParseHeroSets(ReadAsset("hero_sets.json"), "hero_sets.json");
  ParseEnemyModel(ReadAsset("enemy_model.json"), "enemy_model.json", assets.enemyModel);

  // Missing nicknames cost only a warning: the list stays empty and start-up goes on.
  auto nicknames = platform::Resources::LoadText("Nicknames");
  if (nicknames) assets.nicknameConfig.nicknames = Client::NicknameConfig::ParseLines(*nicknames);
  if (assets.nicknameConfig.nicknames.empty())
    platform::Log::Warning("GameAssets(no nicknames in Nicknames.txt; opponents keep their authored names)");
}

}  // namespace

GameAssets::GameAssets() {
  LoadProgression(*this);
  levelNames = {"Level1", "Level2", "Level3", "Level4", "Level5"};
  // The captured pointer relies on this object staying where it is, which the deleted copy
  // operations help to ensure. Names and count are read when the template runs, not here.
  levelSystemTemplate = platform::Template("LevelLoopSystem", [this](platform::SceneObject& root) {
    auto* loop = root.Attach<Client::Services::LevelLoopSystem>();
    loop->_levelsName = levelNames;
    loop->_tutorialLevelsCount = tutorialLevelsCount;
  });
  analyticsClientTemplate = platform::Template("Analytics", [](platform::SceneObject& root) {
    root.Attach<platform::AnalyticsClient>();
  });
}

const Client::CharacterPartConfig* GameAssets::FindPart(std::string_view name) const {
  for (auto& part : parts)
    if (part->name() == name) return part.get();
  return nullptr;
}

// The pointers are borrowed; the tabs and the enemy model stay owned by this object.
std::vector<platform::Object*> GameAssets::SaveObjects() {
  std::vector<platform::Object*> objects;
  for (auto& tab : tabModels) objects.push_back(tab.get());
  objects.push_back(&enemyModel);
  return objects;
}

GameAssets& Assets() { return platform::Local<GameAssets>(); }

}  // namespace content
