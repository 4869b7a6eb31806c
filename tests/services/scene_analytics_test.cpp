/*
 * Checks how level starts, fails and wins become analytics events, and how the client keeps or
 * writes them. SceneAnalytics names the level from the linked IGameLevel and passes the event to
 * the current client; the tests read it back from the client's memory or from a file with one JSON
 * object per line. A client must be initialised before it becomes the current one. Each test
 * builds its own engine first, because the objects are created inside it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "framework/scene_link_registrator.h"
#include "framework/shared_object.h"
#include "platform/analytics.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "services/level_loop_system.h"
#include "services/scene_analytics.h"
#include "test_support.h"

using namespace platform;
using Client::SceneAnalytics;

namespace {

// Stands in for the level loop, with a counter the test can set directly. The number is the index
// plus one, as players see it.
struct FakeLevel : Object, Client::IGameLevel {
  int counter = 0;
  int currentIndex() const override { return counter; }
  int currentNumber() const override { return counter + 1; }
};

AnalyticsClient* MakeClient(std::string filePath) {
  SceneObject* object = CreateObject("analytics");
  auto* client = object->Attach<AnalyticsClient>();
  client->_filePath = std::move(filePath);
  return client;
}

// The SharedObject goes on first, so it is already there when SceneAnalytics is attached.
SceneAnalytics* MakeSceneAnalytics() {
  SceneObject* object = CreateObject("level");
  object->Attach<SharedObject>();
  return object->Attach<SceneAnalytics>();
}

// Joins status and level, as in "Fail Level 1", so one comparison covers the content, the order
// and the count of events.
std::vector<std::string> Texts(const AnalyticsClient& client) {
  std::vector<std::string> texts;
  for (auto& event : client.events()) texts.push_back(std::string(ToString(event.status)) + " " + event.progression);
  return texts;
}

TEST(SceneAnalyticsTest, LostThenWonFirstFightAndTheShownNumber) {
  tools::EngineHost engine(test::MemoryEngine());
  FakeLevel level;
  Vantel::SceneLinkRegistrator::AddLink(&level);
  AnalyticsClient* client = MakeClient("");
  client->Initialize();
  SceneAnalytics* analytics = MakeSceneAnalytics();
  analytics->LevelStart();
  analytics->LevelFail();
  analytics->LevelStart();
  analytics->LevelComplete();
  // Index 9 is shown as number 10, so the next start must read "Level 10": the name is taken at
  // each event, not stored once.
  level.counter = 9;
  analytics->LevelStart();
  EXPECT_EQ(Texts(*client),
            (std::vector<std::string>{"Start Level 1", "Fail Level 1", "Start Level 1", "Complete Level 1", "Start Level 10"}));
}

// With neither a client nor a level linked, the calls must still not throw, and the level name
// falls back to "Level 1".
TEST(SceneAnalyticsTest, WithoutClientEventsAreDropped) {
  tools::EngineHost engine(test::MemoryEngine());
  SceneAnalytics* analytics = MakeSceneAnalytics();
  EXPECT_NO_THROW(analytics->LevelStart());
  EXPECT_EQ(analytics->GetLevel(), "Level 1");
}

TEST(AnalyticsClientTest, DefaultClientAppendsOneJsonLinePerEventAndIsInitialisedOnce) {
  test::TempDir dir;
  EngineConfig config;
  config.dataDir = dir.str();
  tools::EngineHost engine(config);
  AnalyticsClient* client = MakeClient("<data-dir>");
  client->ProgressionEvent(ProgressionStatus::Start, "Level 0");  // before Initialize: memory only
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "<data-dir>"));
  client->Initialize();
  engine.RunFrames(3);
  client->ProgressionEvent(ProgressionStatus::Start, "Level 1");
  client->ProgressionEvent(ProgressionStatus::Fail, "Level 1");

  AnalyticsClient* second = MakeClient("");
  // Capturing starts after the second client is created, so the one warning counted comes from its
  // refused Initialize. The first client stays current.
  LogCapture log;
  second->Initialize();
  EXPECT_FALSE(second->initialized());
  EXPECT_EQ(AnalyticsClient::Current(), client);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  std::istringstream lines(test::ReadFile(dir.path() / "analytics.jsonl"));
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
  // Three events were sent but two are in the file: the one sent before Initialize is not written
  // later.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["status"], "Start");
  EXPECT_EQ(events[1]["status"], "Fail");
  EXPECT_EQ(events[1]["progression"], "Level 1");
  // Three frames ran before this event, at 60 frames a second, so its time is 3 / 60 = 0.05 s.
  EXPECT_NEAR(events[0]["time"].get<double>(), 3.0 / 60.0, 1e-6);
  // Exactly status, progression and time; an added field fails here.
  EXPECT_EQ(events[0].size(), 3u);
  // What went to the file is not held in memory as well: a long game would grow by it.
  EXPECT_EQ(client->events().size(), 1u) << "only the event sent before the file was known";
}

}  // namespace
