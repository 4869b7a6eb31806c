// Cost of stepping animators (17-bone rig, dense keys, cross-fades and events), and the heap
// allocations one step makes (counted with a replaced global operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/animation/animator.h"
#include "platform/animation/character_mover.h"
#include "platform/engine.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// The replaced pair below is malloc/free on purpose; GCC cannot see that it matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

platform::EngineConfig Headless() {
  platform::EngineConfig config;
  config.persistSettings = false;
  return config;
}

// A clip that swings every human bone with keys at 30 per second.
std::shared_ptr<AnimationClip> Swing(const char* name, float length, bool loop, float phase) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  for (int b = 0; b < kHumanBoneCount; ++b) {
    for (int k = 0; k <= static_cast<int>(length * 30); ++k) {
      float t = static_cast<float>(k) / 30.0f;
      float angle = 0.5f * std::sin(6.28f * t / length + phase + static_cast<float>(b));
      clip->AddRotationKey(DefaultBoneName(static_cast<HumanBone>(b)), t, glm::angleAxis(angle, glm::vec3(1, 0, 0)));
    }
  }
  clip->AddRootPositionKey(0.0f, glm::vec3(0));
  clip->AddRootPositionKey(length, glm::vec3(0, 0, 1));
  clip->AddEvent(length * 0.5f, "OnAnimAttack");
  return clip;
}

class Listener : public Component, public IRootMotionListener {
 public:
  void OnRootMotion(const glm::vec3& delta, const glm::quat&) override { sceneObject()->GetComponent<CharacterMover>()->Move(delta); }

 protected:
  bool OnMessage(std::string_view) override { return true; }
};

// Swaps the clip state every 0.5 s, like a fighter's attack chain.
class Chain : public StateMachineBehaviour {
 public:
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override {
    if (animator.IsInTransition(0) || info.normalizedTime < 0.5f) return;
    animator.CrossFadeInFixedTime(info.IsName("A") ? "B" : "A", 0.2f);
  }
};

Animator* Fighter(const std::shared_ptr<AnimatorController>& controller, float x) {
  SceneObject* root = CreateObject("Fighter");
  root->setPosition(glm::vec3(x, 0, 0));
  root->AddComponent<CharacterMover>();
  root->AddComponent<Listener>();
  SceneObject* parent = root;
  for (int b = 0; b < kHumanBoneCount; ++b) parent = CreateObject(DefaultBoneName(static_cast<HumanBone>(b)), b % 4 == 0 ? root : parent);
  auto* animator = root->AddComponent<Animator>();
  animator->applyRootMotion = true;
  animator->setController(controller);
  return animator;
}

std::shared_ptr<AnimatorController> Controller() {
  auto controller = std::make_shared<AnimatorController>("Bench");
  controller->AddState("A", Swing("A", 1.0f, true, 0.0f)).AddBehaviour<Chain>();
  controller->AddState("B", Swing("B", 1.2f, true, 1.0f)).AddBehaviour<Chain>();
  return controller;
}

void TwoFightersAnimationStep(benchmark::State& state) {
  platform::Engine engine(Headless());
  auto controller = Controller();
  Animator* hero = Fighter(controller, -3.0f);
  Animator* enemy = Fighter(controller, 3.0f);
  engine.RunFrames(120);
  long long before = g_allocations.load();
  int frames = 0;
  for (auto _ : state) {
    hero->Step(1.0f / 60.0f);
    enemy->Step(1.0f / 60.0f);
    ++frames;
  }
  double perFrame = static_cast<double>(g_allocations.load() - before) / frames;
  state.counters["allocs_per_frame"] = perFrame;
}
BENCHMARK(TwoFightersAnimationStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
