/*
 * Implements the body that a fighter component delegates to. Bind must run first, because health,
 * the damage numbers and the fighter's own object are used afterwards without null checks. The
 * view, mover, target and effects player may be absent, and the methods that use them test for
 * that. A strike travels from the clip's message through OnAnimAttack to StrikeOpponent, which
 * calls the opponent's damage handler.
 */
#include "battle/fighters/fighter_body.h"

#include "battle/fighters/fighter_interfaces.h"
#include "battle/fighters/fighter_names.h"
#include "battle/fighters/fx_names.h"
#include "battle/fighters/fx_service.h"
#include "battle/overlays/world_tween_label.h"
#include "framework/shared_object.h"

namespace Client::Characters {

namespace {
constexpr float kCrossFade = 0.25f;
const glm::vec3 kHitPoint{0.0f, 1.3f, 0.3f};  // on the struck fighter, in its own space
}  // namespace

void MoveFighter(platform::SceneObject& fighter, platform::CharacterMover* mover, const glm::vec3& step) {
  if (mover)
    mover->Move(step);
  else
    fighter.setPosition(fighter.position() + step);
}

void FighterBody::Bind(platform::Component& fighter, IInjector& injector) {
  _fighter = &fighter;
  _health = injector.GetInternalLink<Health>();
  _fx = injector.GetExternalLink<FxService>();
  _ai.Bind(injector);
  // Made with the fighter rather than at its first hit, so no frame of a fight takes heap.
  _numbers = self().Get<Ui::DamageNumbers>();
  if (!_numbers) _numbers = self().Attach<Ui::DamageNumbers>();
}

platform::Animator* FighterBody::animator() const {
  CharacterView* view = _view.get();
  return view ? view->animator() : nullptr;
}

void FighterBody::CrossFade(std::string_view stateName) {
  if (platform::Animator* a = animator()) a->CrossFade(stateName, kCrossFade);
}

void FighterBody::SetAttackSpeed(float speed) {
  if (platform::Animator* a = animator()) a->SetFloatParameter(Anim::kAttackSpeed, speed);
}

void FighterBody::StartAi() {
  // The references are resolved at every start, so the motion controller gets the view, target and
  // mover set at that moment.
  _ai.Init(animator(), _target.get(), &self(), _characterCollider.get());
  _ai.setEnabled(true);
}

void FighterBody::RefillHealth(int amount) {
  if (_updateHealth) _health->Reset(amount, amount);
}

void FighterBody::TakeDamage(int amount) {
  // The label shows what Take reports as lost, not the amount asked for, and a hit that costs no
  // health shows no number.
  int taken = _health->Take(amount);
  if (taken <= 0 || !_hitLabelTemplate) return;
  _numbers->Show(*_hitLabelTemplate, _target.get(), taken);
}

bool FighterBody::IsOpponentDown() const {
  ILife* life = OpponentLife();
  return life && !life->isAlive();
}

ILife* FighterBody::OpponentLife() const {
  platform::SceneObject* target = _target.get();
  if (!target) return nullptr;
  // The raw _life pointer is reused only while the target is the same object and the component
  // behind it is still referenced.
  if (_lifeOf.get() == target && _lifeHolder) return _life;
  _life = target->Get<ILife>();
  // Kept once its holder has been created: only a creation step can fail and hide it.
  auto* holder = _life ? dynamic_cast<platform::Component*>(_life) : nullptr;
  bool keep = holder && holder->isRunning();
  // Clearing both references when the result is not to be kept forces a fresh look-up on the next
  // call.
  _lifeOf.reset(keep ? target : nullptr);
  _lifeHolder.reset(keep ? holder : nullptr);
  return _life;
}

void FighterBody::ApplyRootMotion(const glm::vec3& deltaPosition, const glm::quat& deltaRotation) {
  MoveFighter(self(), _characterCollider.get(), deltaPosition);
  // Multiplying the delta on the right applies the turn about the fighter's own axes, not the
  // world's.
  self().setRotation(self().rotation() * deltaRotation);
}

bool FighterBody::StrikeOpponent(int damage) {
  platform::SceneObject* opponent = _target.get();
  IDamageHandler* handler = opponent ? opponent->Get<IDamageHandler>() : nullptr;
  if (!handler) return false;
  handler->TakeDamage(damage);
  // The opponent is used again after taking the damage, so its handler must not destroy it at
  // once. An unrotated, unscaled opponent at (2, 0, 5) shows the hit at (2, 1.3, 5.3).
  if (_fx) _fx->Play(Fx::kBlueHit, opponent->LocalToWorldPoint(kHitPoint));
  return true;
}

bool Fighter::OnMessage(std::string_view message) {
  if (message != Anim::kOnAnimAttack) return false;
  OnAnimAttack();
  return true;
}

}  // namespace Client::Characters
