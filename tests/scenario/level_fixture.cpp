/*
 * Starts the game at a chosen level and acts on it the way a player does, through scripted taps
 * and keys. The constructor stores the settings first and then opens the start-up scene, which
 * leads on to the level. Clicks and keys are set for the next frame and played by stepping the
 * engine, so their effects can be read once the call returns. The models, the wallet and the level
 * number are looked up through the scene links at each call.
 */
#include "scenario/level_fixture.h"

#include "tools/autoplay.h"
#include "content/game_content.h"
#include "content/level_scene.h"
#include "framework/scene_link_registrator.h"
#include "platform/settings.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "services/level_loop_system.h"
#include "test_support.h"

namespace test {


namespace {

platform::EngineConfig Config(uint64_t seed, const std::string& dataDir) {
  platform::EngineConfig config = MemoryEngine(seed);
  config.persistSettings = !dataDir.empty();
  config.dataDir = dataDir;
  return config;
}

}  // namespace

LevelFixture::LevelFixture(int level, uint64_t seed, const std::function<void()>& storeFirst,
                           const std::string& dataDir)
    : engine(Config(seed, dataDir)) {
  content::RegisterScenes(engine);
  // The stored counter starts from 0: level 3 is stored as 2.
  platform::Settings::WriteInt("level", level - 1);
  // A player who has had the first level's lesson: the lobby's fight button is there at once.
  platform::Settings::WriteInt("tutorial1.is-complete", 1);
  // Runs after the defaults above, so a test can overwrite them, and before the scene opens, so
  // the game starts with its values.
  if (storeFirst) storeFirst();
  engine.OpenSceneNow(content::kFirstScene);
  StepUntil([this] { return scene()->Find(content::LevelNames::kRoot) != nullptr; }, 200);
}

// Counts 60 frames to the second and rounds to the nearest: 0.3 s runs 18 frames.
void LevelFixture::Seconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

platform::SceneObject* LevelFixture::Shown(const std::string& name) const {
  platform::SceneObject* canvas = scene()->Find(content::LevelNames::kCanvas);
  return canvas ? tools::FindShown(canvas, name) : nullptr;
}

bool LevelFixture::Click(const std::string& name) {
  if (!StepUntil([&] { return Shown(name) != nullptr; })) return false;
  auto* rect = Shown(name)->Get<platform::ui::RectLayout>();
  glm::vec2 centre(0.0f);
  // A quarter of each of the four corners adds up to the centre: x values 0, 100, 100 and 0 give
  // 50.
  for (glm::vec2 corner : rect->GetInterfaceCorners()) centre += corner * 0.25f;
  glm::vec2 point = platform::ui::WindowPointFromInterface(centre);
  int64_t frame = engine.clock().frameCount + 1;
  engine.scriptedInput()->TapAt(frame, point);
  engine.RunFrames(2);
  return true;
}

void LevelFixture::TapKey(platform::Key key) {
  engine.scriptedInput()->KeyTapAt(engine.clock().frameCount + 1, key);
  engine.RunFrames(2);
}

int LevelFixture::levelNumber() const {
  return Vantel::SceneLinkRegistrator::GetLink<Client::IGameLevel>()->currentNumber();
}

Client::Money& LevelFixture::money() const { return *Vantel::SceneLinkRegistrator::GetLink<Client::Money>(); }

Client::Players::PlayerModel& LevelFixture::playerModel() const {
  return *Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
}

Client::Characters::EnemyModel& LevelFixture::enemyModel() const {
  return *Vantel::SceneLinkRegistrator::GetLink<Client::Characters::EnemyModel>();
}

std::vector<std::string> LevelFixture::events() const {
  std::vector<std::string> texts;
  // Without a current analytics client the list stays empty.
  if (auto* client = platform::AnalyticsClient::Current())
    for (auto& event : client->events()) texts.push_back(std::string(platform::ToString(event.status)) + " " + event.progression);
  return texts;
}

}  // namespace test
