// Cost of building a fighter's model (the rig and all 54 parts with their followers), with the
// part meshes already built and from a fresh engine that must build them first; the frame
// cost that the worn parts' followers add to two animated fighters; and the renderer's batching
// of two dressed fighters.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/hero_parts.h"
#include "content/hero_rig.h"
#include "tools/engine_host.h"
#include "platform/log.h"
#include "platform/render/mesh_batcher.h"
#include "platform/render/mesh_view.h"
#include "platform/render/render_layer.h"
#include "platform/render/render_registry.h"

namespace {

using namespace platform;
using Client::CharacterPartConfig;
using Client::Characters::SuperAttackType;

EngineConfig Headless() {
  EngineConfig config;
  config.persistSettings = false;
  return config;
}

// The hero wears a set of many plates, the enemy a caped one: the heavy end of what a fight draws.
constexpr auto kHeroSet = static_cast<SuperAttackType>(3);
constexpr auto kEnemySet = static_cast<SuperAttackType>(8);

// A fighter as a level builds it: the rig, the extras and the six parts it wears, not yet shown.
SceneObject* BuildFighter(SuperAttackType set = kHeroSet) {
  BuildScope scope;
  SceneObject* model = CreateObject("Fighter");
  content::BuildHeroRig(*model);
  content::BuildHeroParts(*model);
  for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
    content::HeroPart(*model, set, static_cast<CharacterPartConfig::PartType>(t));
  return model;
}

void Dress(SceneObject& model, SuperAttackType set) {
  for (int t = 0; t < CharacterPartConfig::kPartTypeCount; ++t)
    content::HeroPart(model, set, static_cast<CharacterPartConfig::PartType>(t))->SetOn(true);
}

int CountObjects(const SceneObject& o) {
  int n = 1;
  for (int i = 0; i < o.childCount(); ++i) n += CountObjects(*o.child(i));
  return n;
}

void BuildFighterModel(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Warning);
  tools::EngineHost engine(Headless());
  Destroy(BuildFighter());  // the part meshes are built once per engine
  engine.Step();
  int objects = 0;
  for (auto _ : state) {
    SceneObject* model = BuildFighter();
    state.PauseTiming();
    objects = CountObjects(*model);
    Destroy(model);
    engine.Step();
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
}
BENCHMARK(BuildFighterModel)->Unit(benchmark::kMillisecond);

void BuildFighterModelInFreshEngine(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Warning);
  for (auto _ : state) {
    tools::EngineHost engine(Headless());
    benchmark::DoNotOptimize(BuildFighter());
  }
}
BENCHMARK(BuildFighterModelInFreshEngine)->Unit(benchmark::kMillisecond);

// Two fighters in their attack chain and idle; Arg(1) dresses both with six parts each.
void TwoFightersFrame(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Warning);
  tools::EngineHost engine(Headless());
  SceneObject* hero = BuildFighter();
  SceneObject* enemy = BuildFighter(kEnemySet);
  enemy->setLocalPosition({0, 0, 1.4f});
  if (state.range(0)) {
    Dress(*hero, kHeroSet);
    Dress(*enemy, kEnemySet);
  }
  hero->Get<Animator>()->Play("Attack0");
  engine.RunFrames(3);
  for (auto _ : state) engine.Step();

  std::vector<MeshView*> shown;
  hero->FindComponentsDownward(shown);
  long vertices = 0;
  for (MeshView* r : shown) vertices += static_cast<long>(r->mesh->vertices.size());
  state.counters["heroVertices"] = static_cast<double>(vertices);
  state.counters["heroRenderers"] = static_cast<double>(shown.size());
}
BENCHMARK(TwoFightersFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The renderer's CPU share of two dressed fighters every frame: grouping their parts by
// material and moving the vertices to world space.
void TwoFightersBatched(benchmark::State& state) {
  Log::SetPrintLevel(LogLevel::Warning);
  tools::EngineHost engine(Headless());
  SceneObject* hero = BuildFighter();
  SceneObject* enemy = BuildFighter();
  enemy->setLocalPosition({0, 0, 1.4f});
  Dress(*hero, kHeroSet);
  Dress(*enemy, kEnemySet);
  engine.RunFrames(3);
  const std::vector<MeshView*>& shown = RenderRegistry::Current().meshes;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (auto _ : state) {
    vertices.clear();
    indices.clear();
    for (const MeshBatch& batch : MeshBatcher::Group(shown, RenderLayer::kEverything))
      MeshBatcher::Fill(batch, vertices, indices);
    benchmark::DoNotOptimize(vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(vertices.size());
  state.counters["triangles"] = static_cast<double>(indices.size() / 3);
}
BENCHMARK(TwoFightersBatched)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
