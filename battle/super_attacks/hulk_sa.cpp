/*
 * Runs a timed beating in a coroutine while the hero's strike events, counted per run, bring the
 * bursts, the rocks and the damage. The two sides share no state: the routine sets the poses, and
 * OnAnimAttack looks the target up afresh at each event.
 */
#include "battle/super_attacks/hulk_sa.h"

#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/super_attacks/choreography.h"
#include "framework/shared_object.h"
#include "platform/engine_calls.h"
#include "platform/object_pool.h"

namespace Client::Characters::SuperAttacks {

using namespace Choreography;

namespace {
const glm::vec3 kBurstPoint{0.0f, 0.3f, 1.0f};  // in front of the hero, low: where the fists land
constexpr float kRockAhead = 0.5f;
}  // namespace

void Hulk_SA::Awake2(IInjector& injector) {
  GetHeroLinks(injector, _target);
  _fxService = injector.GetExternalLink<FxService>();
  _transform.reset(injector.GetInternalLink<platform::SceneObject>("root"));
  _rockFxPrefab = injector.GetInternalLink<platform::Template>("rock-fx-prefab");
}

void Hulk_SA::Enter() {
  _routineInvoker->StartRoutine(Hulk_SuperAttack(_view, _target->Get(), CompletionCallback()));
  // Starts the count again, so the rocks rise once in this run too.
  _animAttackId = 0;
}

void Hulk_SA::OnAnimAttack() {
  if (platform::SceneObject* root = _transform.get()) {
    if (_fxService) _fxService->Play(Fx::kRedHitText, root->LocalToWorldPoint(kBurstPoint));
    // The count is tested before it is raised: events one and two see 0 and 1, the third sees 2
    // and raises the rocks.
    if (_animAttackId == kRockStrike && _rockFxPrefab) {
      // Parked, not destroyed, when they have gone: the next smash reuses them.
      platform::ObjectPool& rocks = platform::Local<platform::ObjectPools>().For(*_rockFxPrefab);
      // A root at (1, 0, 2) facing +z puts them at (1, 0, 2.5).
      rocks.TakeFor(kRockLifetime, root->position() + root->forward() * kRockAhead, root->rotation());
    }
  }
  // Counting and hitting stand outside the root check, so a missing root costs the effects but not
  // the damage.
  ++_animAttackId;
  Hit(_target->Get(), _damage);
}

platform::Routine Hulk_SA::Hulk_SuperAttack(CharacterView* selfView, ISuperAttackTarget* target,
                                            std::function<void()> onComplete) {
  platform::Ref<platform::Animator> hero(selfView ? selfView->animator() : nullptr);
  Capture capture(hero.get(), target);
  SetRootMotion(hero.get(), true);
  FadeTo(hero.get(), "Hulk_SA_Attack");
  // The target's root motion stays off during this idle; it goes on with the first beating, 0.45
  // seconds later.
  FadeTo(capture.targetAnimator(), "Hulk_SA_Idle");
  co_await platform::Wait::Seconds(0.45f);

  SetRootMotion(capture.targetAnimator(), true);
  FadeTo(capture.targetAnimator(), "Hulk_SA_Hit2");
  co_await platform::Wait::Seconds(0.7f);

  // Again from its start: a second, harder beating.
  FadeTo(capture.targetAnimator(), "Hulk_SA_Hit2");
  co_await platform::Wait::Seconds(2.5f);

  // Comes 0.45 + 0.7 + 2.5 = 3.65 seconds after the start, apart from frame rounding.
  FadeTo(capture.targetAnimator(), "Hulk_SA_Hit");
  co_await platform::Wait::NextFrame();

  // Returns at once if the hero's clip is already over; the target is then held 1.5 seconds longer
  // before its release.
  co_await WaitAnimationEnds(hero, "Hulk_SA_Attack");
  co_await platform::Wait::Seconds(1.5f);

  capture.Release(false);
  if (onComplete) onComplete();
}

}  // namespace Client::Characters::SuperAttacks
