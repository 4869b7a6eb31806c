#pragma once
// Shared set-up of the stored-record fuzz targets: one engine with settings in memory and
// the authored catalogue, made once per process; log lines are not printed.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "content/game_assets.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace fuzz {

inline content::GameAssets& Game() {
  static platform::Engine* engine = [] {
    platform::Log::SetPrintLevel(platform::LogLevel::Error);
    platform::EngineConfig config;
    config.persistSettings = false;
    return new platform::Engine(config);
  }();
  (void)engine;
  return content::Assets();
}

// Stops the run with a message the fuzzer reports as a crash.
inline void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
