// Cost of stepping the two fighters' animators (hero rig, attack chain, strike events, root
// motion into the movers), the heap allocations one step makes (counted with a replaced
// global operator new), and the cost of baking the fighters' clips.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "battle/fighters/anim_event_router.h"
#include "content/fighter_animations.h"
#include "content/hero_rig.h"
#include "platform/animation/animator.h"
#include "platform/animation/character_mover.h"
#include "tools/engine_host.h"
#include "allocation_counter.h"

namespace {

using namespace platform;

platform::EngineConfig Headless() {
  platform::EngineConfig config;
  config.persistSettings = false;
  return config;
}

// The fighter's root: takes the strike and the root motion the model's router forwards.
class Root : public Component, public IRootMotionListener {
 public:
  int strikes = 0;
  void OnRootMotion(const glm::vec3& delta, const glm::quat& turn) override {
    sceneObject()->Get<CharacterMover>()->Move(delta);
    sceneObject()->setRotation(sceneObject()->rotation() * turn);
  }

 protected:
  bool OnMessage(std::string_view) override {
    ++strikes;
    return true;
  }
};

// A fighter as the battle builds it: root with mover, model with the hero rig and its router,
// chaining attacks at the given speed.
Animator* Fighter(float x, float attackSpeed) {
  SceneObject* root = CreateObject("Fighter");
  root->setPosition(glm::vec3(x, 0, 0));
  root->Attach<CharacterMover>();
  root->Attach<Root>();
  SceneObject* model = CreateObject("Model", root);
  Animator* animator = content::BuildHeroRig(*model);
  auto* router = model->Attach<Client::Characters::AnimEventRouter>();
  router->_receiveObject = root;
  animator->followRootMotion = true;
  animator->SetFloatParameter("attackSpeed", attackSpeed);
  animator->CrossFade("Attack0", 0.25f);
  return animator;
}

void TwoFightersAnimationStep(benchmark::State& state) {
  tools::EngineHost engine(Headless());
  Animator* hero = Fighter(-0.8f, 2.5f);
  Animator* enemy = Fighter(0.8f, 1.0f);
  engine.RunFrames(120);
  long long before = bench::AllocationCount();
  int frames = 0;
  for (auto _ : state) {
    hero->Step(1.0f / 60.0f);
    enemy->Step(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
}
BENCHMARK(TwoFightersAnimationStep)->Unit(benchmark::kMicrosecond);

// Building the shared controller asset: every clip baked from its stances.
void FighterControllerBake(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::BuildFighterAnimatorController());
}
BENCHMARK(FighterControllerBake)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
