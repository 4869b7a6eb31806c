#pragma once
// The analytics service client: created from an object template, initialised once, then
// one progression event per level start, complete and fail. The default writes one JSON
// line per event to a file (analytics.jsonl in the data directory); every client also
// keeps the events in memory, which is what tests read.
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
  // Kept in memory; once initialised also appended to the file as one JSON line
  // {"time":...,"status":"Start","progression":"Level 1"}.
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
