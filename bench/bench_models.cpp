// Cost of the progression model: the worn-part sums the hero reads, and a full player model
// load of the authored 54-element list from stored settings (goal: well under 1 ms).
#include <benchmark/benchmark.h>

#include "content/game_assets.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

platform::EngineConfig Headless() {
  platform::EngineConfig config;
  config.persistSettings = false;
  return config;
}

// Stored settings as after a long game: experience, a worn set beyond the starting outfit,
// and a record for every element.
void StoreProgress(Client::Players::PlayerModel& model) {
  model.Load();
  for (int i = 0; i < 40; ++i) model.AddSkillsExperience();
  for (auto* element : model.GetOpenElementsInstance()) model.dressedParts().Set(element);
  model.Save();
  for (auto& part : model._availableParts) platform::Settings::WriteString(part.saveKey(), "{}");
}

void DressedPartsSums(benchmark::State& state) {
  tools::EngineHost engine(Headless());
  auto& model = content::Assets().playerModel;
  model.Load();
  const auto& worn = model.dressedParts();
  for (auto _ : state) {
    benchmark::DoNotOptimize(worn.GetHealthAmount());
    benchmark::DoNotOptimize(worn.GetDamageAmount());
  }
}
BENCHMARK(DressedPartsSums)->Unit(benchmark::kNanosecond);

void PlayerModelLoad(benchmark::State& state) {
  platform::Log::SetPrintLevel(platform::LogLevel::Warning);
  tools::EngineHost engine(Headless());
  auto& model = content::Assets().playerModel;
  StoreProgress(model);
  for (auto _ : state) {
    model.Load();
    benchmark::DoNotOptimize(model.openElementsCount());
  }
  state.counters["elements"] = model.allElementsCount();
}
BENCHMARK(PlayerModelLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
