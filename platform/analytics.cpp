/*
 * Sends progression events to a file of JSON lines, or to a list in memory when the client is not
 * initialised or has no path. Initialize claims the shared current-client slot and settles the
 * path; teardown gives the slot up again.
 */
#include "platform/analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine_calls.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace {
struct CurrentClient {
  Ref<AnalyticsClient> client;
};
}  // namespace

const char* ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "";
}

void AnalyticsClient::Initialize() {
  if (_initialized) return;
  AnalyticsClient* current = Current();
  // A client refused here stays uninitialised, so its own events go on collecting in memory.
  if (current && current != this) {
    Log::Warning("AnalyticsClient.Initialize(AlreadyInitialized): the process already has a client");
    return;
  }
  _initialized = true;
  // Only the untouched default is replaced, so a path set before Initialize is kept. Without a
  // data directory the path becomes empty, which selects memory.
  if (_filePath == "<data-dir>") {
    const std::string& dir = DataDir();
    _filePath = dir.empty() ? "" : (std::filesystem::path(dir) / "analytics.jsonl").string();
  }
  Local<CurrentClient>().client.reset(this);
}

AnalyticsClient* AnalyticsClient::Current() { return Local<CurrentClient>().client.get(); }

void AnalyticsClient::OnTeardown() {
  auto& current = Local<CurrentClient>().client;
  // The check keeps the teardown of a refused second client from clearing the slot of the first.
  if (current.get() == this) current.reset();
}

void AnalyticsClient::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
  double time = GameTime::now();
  // Before Initialize the file path is not resolved yet: such events stay in memory.
  if (!_initialized || _filePath.empty()) {
    _events.push_back({time, status, progression});
    return;
  }
  // Append mode keeps earlier lines, and the stream closes on return. If opening fails, the event
  // is logged as an error and not kept in memory.
  std::ofstream out(_filePath, std::ios::app);
  if (!out) {
    Log::Error("Analytics could not write to " + _filePath);
    return;
  }
  nlohmann::json line = {{"time", time}, {"status", ToString(status)}, {"progression", progression}};
  out << line.dump() << '\n';
}

}  // namespace platform
