/*
 * Turns the three level milestones into progression events. Each of them builds the level text
 * with GetLevel and gives it to Send, which passes it to the current analytics client or, when
 * there is none, logs what was dropped.
 */
#include "services/scene_analytics.h"

#include "framework/shared_object.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "services/level_loop_system.h"

namespace Client {

namespace {

void Send(platform::ProgressionStatus status, const std::string& progression) {
  // Looked up at each send rather than kept, so a client created after this component still
  // receives later events.
  platform::AnalyticsClient* client = platform::AnalyticsClient::Current();
  if (!client) {
    platform::Log::Dev(std::string("SceneAnalytics(no analytics client; dropped ") + platform::ToString(status) + " " +
                       progression + ")");
    return;
  }
  client->ProgressionEvent(status, progression);
}

}  // namespace

void SceneAnalytics::OnCreate() { _gameLevel = SharedObject::Own(*this).GetExternalLink<Services::IGameLevel>(); }

void SceneAnalytics::LevelStart() { Send(platform::ProgressionStatus::Start, GetLevel()); }

void SceneAnalytics::LevelComplete() { Send(platform::ProgressionStatus::Complete, GetLevel()); }

void SceneAnalytics::LevelFail() { Send(platform::ProgressionStatus::Fail, GetLevel()); }

std::string SceneAnalytics::GetLevel() const {
  // Without a level loop (a scene started on its own) the level counts as the first.
  int number = _gameLevel ? _gameLevel->currentNumber() : 1;
  return "Level " + std::to_string(number);
}

}  // namespace Client
