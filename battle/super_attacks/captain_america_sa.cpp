/*
 * Runs the shield throw as one routine: the hero walks back, the attack clip's strike event
 * releases a pooled copy of the shield, and the damage lands when its flight ends. Warm prepares
 * the pool and the event router for that routine, and Awake2 has to fetch the target before Enter
 * uses it. The fixed waits add up to 2.63 s, plus the wait for the strike event.
 */
#include "battle/super_attacks/captain_america_sa.h"

#include <optional>

#include "battle/fighters/anim_event_router.h"
#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"
#include "framework/tweener.h"
#include "platform/engine_calls.h"
#include "platform/object_pool.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

namespace {

constexpr float kBackOff = 1.5f;       // seconds of walking back before the throw
constexpr float kThrowReach = 1.5f;    // metres the shield flies
constexpr float kFlight = 0.23f;       // seconds
constexpr float kHurtHold = 0.9f;

// A free-standing copy of the hero's shield, from the copies parked by earlier throws. One
// still flying when the routine stops goes with it.
struct ThrownShield {
  platform::Ref<platform::SceneObject> object;
  platform::ObjectPool* pool = nullptr;

  // Leaves `object` empty when the shield came from no template, so `pool` is set whenever there
  // is a copy to park.
  void Throw(const platform::SceneObject& own) {
    const platform::Template* source = own.spawnedFrom();
    if (!source) return;
    pool = &platform::Local<platform::ObjectPools>().For(*source);
    object.reset(pool->Take(own.position(), own.rotation()));
  }
  // Can be called twice: the first call empties `object`, so the destructor's call after a normal
  // landing does nothing.
  void Land() {
    if (platform::SceneObject* o = object.get()) pool->Park(o);
    object.reset();
  }
  ~ThrownShield() { Land(); }
};

}  // namespace

void CaptainAmerica_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _fxService = injector.GetExternalLink<FxService>();
}

// Prepares one copy, as many as a single throw takes, so the pool need not create it in mid-fight.
void CaptainAmerica_SA::Warm(IInjector& injector) const {
  CharacterView* view = injector.GetInternalLink<CharacterView>();
  if (!view) return;
  platform::SceneObject* own = view->FindOptionalObject(kShield);
  if (const platform::Template* source = own ? own->spawnedFrom() : nullptr)
    platform::Local<platform::ObjectPools>().For(*source).Warm(1);
  // A waiter come and gone leaves the router's list the room the throw's waiter needs.
  if (auto* router = view->sceneObject()->Get<AnimEventRouter>()) AnimEventRouter::AnimEventWaiter waiter(*router);
}

void CaptainAmerica_SA::Enter() {
  _routineInvoker->StartRoutine(
      CaptainAmerica_SuperAttack(_view, _target->Get(), _fxService, _damage, CompletionCallback()));
}

platform::Routine CaptainAmerica_SA::CaptainAmerica_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                                                FxService* fxService, int damage,
                                                                std::function<void()> onComplete) {
  // The view and the effect service are held as Refs and looked up again after each wait, because
  // either may be gone by the time the routine resumes.
  platform::Ref<CharacterView> view(selfView);
  platform::Animator* hero = selfView ? selfView->animator() : nullptr;
  platform::Ref<FxService> fx(fxService);
  Capture capture(hero, target);
  SetRootMotion(hero, true);
  FadeTo(hero, "WalkBack");
  if (selfView) selfView->SetActiveOptionalObject(kShield, true);
  FadeTo(capture.targetAnimator(), "CaptainA_SA_Idle");
  co_await platform::Wait::Seconds(kBackOff);

  FadeTo(hero, "CaptainA_SA_Attack");
  {
    // Without a router there is no strike event to wait for: the shield goes at once.
    AnimEventRouter* router = view ? view->sceneObject()->Get<AnimEventRouter>() : nullptr;
    std::optional<AnimEventRouter::AnimEventWaiter> waiter;  // in the routine's frame: no heap
    if (router) waiter.emplace(*router);
    while (waiter && !waiter->triggered()) co_await platform::Wait::NextFrame();
  }

  ThrownShield shield;
  if (CharacterView* v = view.get()) {
    if (platform::SceneObject* own = v->FindOptionalObject(kShield)) {
      // The copy takes its place from the hero's own shield, which is hidden only afterwards. If
      // no copy could be made, the flight is skipped and the hit follows at once.
      shield.Throw(*own);
      v->SetActiveOptionalObject(kShield, false);
    }
    if (platform::SceneObject* flying = shield.object.get()) {
      glm::vec3 goal = flying->position() + v->sceneObject()->forward() * kThrowReach;
      co_await Vantel::Tweener::MoveToPoint(flying, goal, kFlight, Vantel::Tweener::EaseMethod::Linear, nullptr);
    }
  }

  if (FxService* f = fx.get()) f->Play(Fx::kYellowHit, TargetChest(capture.target()));
  // Parked here and not left to the destructor, which would keep the shield hanging at the target
  // through the 0.9 s hold.
  shield.Land();
  SetRootMotion(capture.targetAnimator(), true);
  FadeTo(capture.targetAnimator(), "CaptainA_SA_Hurt");
  Hit(capture.target(), damage);
  co_await platform::Wait::Seconds(kHurtHold);

  capture.Release(false);
  if (onComplete) onComplete();
}

}  // namespace Client::Characters::SuperAttacks
