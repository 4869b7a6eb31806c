/*
 * Runs a short game session on a settings file in a temporary directory, saves it, checks the raw
 * JSON on disk, then starts a second engine on the same directory and compares what it loads. The
 * first engine lives in its own block, so it is gone before the file is read. The variables worn,
 * tabs and speed carry the expected values across.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/game_assets.h"
#include "tools/engine_host.h"
#include "platform/settings.h"
#include "test_support.h"

using namespace platform;
using content::GameAssets;

namespace {

EngineConfig OnDisk(const test::TempDir& dir) {
  EngineConfig config;
  config.dataDir = dir.str();
  return config;
}

void LoadAll(GameAssets& assets) {
  assets.playerModel.Load();
  for (auto& tab : assets.tabModels) tab->Load();
  assets.enemyModel.Load();
}

void SaveAll(GameAssets& assets) {
  assets.playerModel.Save();
  for (auto& tab : assets.tabModels) tab->Save();
  assets.enemyModel.Save();
}

// Every record written by Save reads back to the same state in a new process: a new engine
// with a new settings store on the same file.
TEST(StoredRecordsRoundTrip, EveryRecordSurvivesARestart) {
  test::TempDir dir;
  std::vector<std::string> worn;
  std::vector<std::vector<bool>> tabs;
  float speed = 0;
  {
    tools::EngineHost engine(OnDisk(dir));
    GameAssets& assets = content::Assets();
    LoadAll(assets);
    auto& model = assets.playerModel;
    for (int i = 0; i < 5; ++i) model.AddSkillsExperience();
    // Wearing the last opened element makes the outfit differ from the starting one, so a load
    // that gave back only defaults would fail below.
    model.dressedParts().Set(model.GetLastOpenElement());
    assets.tabModels[0]->ApplyLevel(4);
    assets.tabModels[3]->GetSlotModel(4).isOpen = true;
    assets.enemyModel.attackSpeed().Up();
    assets.enemyModel.attackSpeed().Up();
    SaveAll(assets);
    // SaveAll has to come first: the models put their records into the settings store, and this
    // call writes the store to the file.
    ASSERT_TRUE(Settings::Save());

    for (int slot = 0; slot < 6; ++slot) worn.push_back(model.dressedParts().Get(slot)->config()->saveKey());
    for (auto& tab : assets.tabModels) {
      tabs.emplace_back();
      for (int s = 0; s < tab->GetSlotModelsCount(); ++s) tabs.back().push_back(tab->GetSlotModel(s).isOpen);
    }
    speed = assets.enemyModel.attackSpeed().value();
  }

  // The file holds the records with exactly the member names the game writes.
  auto file = nlohmann::json::parse(test::ReadFile(dir.path() / "settings.json"));
  EXPECT_EQ(file["pm._openElementsExperience"], 5);
  // This record is a JSON string inside the JSON file, so it is parsed a second time; comparing
  // parsed values keeps spacing out of the check.
  EXPECT_EQ(nlohmann::json::parse(file["pm.dressed-parts"].get<std::string>()), nlohmann::json({{"list", worn}}));
  EXPECT_EQ(nlohmann::json::parse(file["tab.heads"].get<std::string>()), nlohmann::json({{"isOpenArray", tabs[0]}}));
  auto stored = nlohmann::json::parse(file["ememy-model.attack-speed"].get<std::string>());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored["attackSpeed"].get<float>(), speed);

  tools::EngineHost engine(OnDisk(dir));
  GameAssets& assets = content::Assets();
  LoadAll(assets);
  EXPECT_EQ(assets.playerModel.openElementsExperience(), 5);
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_EQ(assets.playerModel.dressedParts().Get(slot)->config()->saveKey(), worn[static_cast<size_t>(slot)]);
  auto* dressed = assets.playerModel.GetLastOpenElement();
  EXPECT_EQ(assets.playerModel.dressedParts().Get(dressed->GetPartConfig()->partType()), dressed)
      << "an element beyond the starting outfit stays worn";
  // Indexing tabs by the new slot numbers relies on both runs having the same slot counts.
  for (size_t t = 0; t < tabs.size(); ++t)
    for (int s = 0; s < assets.tabModels[t]->GetSlotModelsCount(); ++s)
      EXPECT_EQ(assets.tabModels[t]->GetSlotModel(s).isOpen, tabs[t][static_cast<size_t>(s)]) << t << "/" << s;
  EXPECT_EQ(assets.enemyModel.attackSpeed().value(), speed);
}

}  // namespace
