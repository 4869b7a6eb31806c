#pragma once
// The analytics service client: created from an object template, initialised once, then
// one progression event per level start, complete and fail. The default writes one JSON
// line per event to a file (analytics.jsonl in the data directory); a client without a file
// keeps the events in memory instead, which is what tests read. A game that plays for ever
// must not hold every event it ever sent.
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
const char* ToString(ProgressionStatus status);

struct AnalyticsEvent {
  double time;
  ProgressionStatus status;
  std::string progression;
};

class AnalyticsClient : public Component {
 public:
  // Makes this the process's client. Only the first call does anything, and only while
  // the process has no other initialised client.
  void Initialize();
  bool initialized() const { return _initialized; }
  // Once initialised with a file, appended to it as one JSON line
  // {"time":...,"status":"Start","progression":"Level 1"}; otherwise kept in memory.
  void ProgressionEvent(ProgressionStatus status, const std::string& progression);
  const std::vector<AnalyticsEvent>& events() const { return _events; }

  // "" keeps events in memory only; by default the data directory's analytics.jsonl.
  std::string _filePath = "<data-dir>";

  // The initialised client of this process, or null.
  static AnalyticsClient* Current();

 protected:
  void OnTeardown() override;

 private:
  bool _initialized = false;
  std::vector<AnalyticsEvent> _events;
};

}  // namespace platform
