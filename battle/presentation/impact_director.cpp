#include "battle/presentation/impact_director.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/fighters/fighter_names.h"
#include "model/sound_names.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/time.h"

namespace Client::Presentation {

namespace {

using Characters::Fighter;

struct Feel {
  float hold;   // seconds both fighters hold
  float flash;  // seconds the one struck flashes
  float shake;
  float sparks;  // times the damage's own size
};
constexpr Feel kFeel[] = {
    {0.033f, 0.10f, 0.0f, 1.0f},   // Plain
    {0.07f, 0.13f, 0.30f, 1.3f},   // Heavy: the kick of the attack chain
    {0.085f, 0.15f, 0.42f, 1.6f},  // Super
    {0.0f, 0.24f, 0.85f, 2.0f},    // Final: slow motion instead of a hold
};
constexpr float kSlowMotion = 0.5f;       // seconds of game time the final blow plays slowly
constexpr float kSlowSpeed = 0.3f;
constexpr float kHoldShareOfGap = 0.3f;   // a hold never takes more of the time since the last blow
constexpr float kChainGap = 0.9f;         // seconds between blows that still make a chain
constexpr int kLongestChain = 6;
constexpr float kChainStep = 0.07f;       // pitch added by each blow of a chain
constexpr int kMeshesPerFighter = 96;
const glm::vec3 kHitPoint{0.0f, 1.3f, 0.3f};  // on the struck fighter, in its own space
const glm::vec4 kFlash{1.0f, 1.0f, 0.96f, 0.85f};

platform::Animator* AnimatorOf(const Fighter* fighter) { return fighter ? fighter->_body.animator() : nullptr; }

int HealthOf(const Fighter* fighter) {
  return fighter && fighter->_body.hasHealth() ? fighter->_body.health().current() : 0;
}

// The kick, the last of the attack chain's three, is its heavy blow.
bool IsKick(const platform::PlaybackState& state) {
  static const std::string kick = Anim::AttackState(Anim::kAttackCount - 1);
  return state.Is(kick);
}

}  // namespace

float ImpactDirector::fighterSpeed() const {
  if (_slowMotion > 0.0f) return kSlowSpeed;
  return _hold > 0.0f ? 0.0f : 1.0f;
}

void ImpactDirector::OnTurnOn() {
  _sides[0].fighter = _hero.get();
  _sides[1].fighter = _enemy.get();
  for (Side& side : _sides) {
    side.health = HealthOf(side.fighter);
    side.meshes.reserve(kMeshesPerFighter);
  }
  _found.reserve(kMeshesPerFighter * 2);
  if (platform::ParticleSystem* sparks = _sparks.get()) {
    _sparkCount = sparks->burstCount;
    _sparkSpeed = sparks->speed;
    _sparkSize = sparks->size;
  }
}

void ImpactDirector::OnTurnOff() {
  _hold = _slowMotion = 0.0f;
  SetFighterSpeed(1.0f);
  for (Side& side : _sides) {
    side.flash = 0.0f;
    Flash(side, 0.0f);
  }
}

void ImpactDirector::AfterUpdate() {
  float dt = platform::GameTime::delta();
  _hold = std::max(0.0f, _hold - dt);
  _slowMotion = std::max(0.0f, _slowMotion - dt);
  // The health the fighters' strikes and the super attacks took since the last frame.
  for (int i = 0; i < 2; ++i) {
    Side& struck = _sides[static_cast<size_t>(i)];
    Side& striker = _sides[static_cast<size_t>(1 - i)];
    int health = HealthOf(struck.fighter);
    if (health < struck.health) Land(struck, striker, struck.health - health, health == 0);
    struck.health = health;
  }
  SetFighterSpeed(fighterSpeed());
  for (Side& side : _sides) Flash(side, dt);
}

void ImpactDirector::Land(Side& struck, Side& striker, int damage, bool finished) {
  Blow blow = WeightOf(striker, finished);
  const Feel& feel = kFeel[static_cast<int>(blow)];
  double now = platform::GameTime::now();
  if (blow == Blow::Final) {
    _slowMotion = kSlowMotion;
    _hold = 0.0f;
  } else if (_slowMotion <= 0.0f) {
    float gap = _lastBlowTime < 0.0 ? 1.0f : static_cast<float>(now - _lastBlowTime);
    _hold = std::max(_hold, std::min(feel.hold, gap * kHoldShareOfGap));
  }
  _lastBlowTime = now;
  _lastBlow = blow;
  ++_blows;
  StartFlash(struck, feel.flash);
  Spark(struck, damage, blow);
  if (feel.shake > 0.0f)
    if (BattleCameraMoves* camera = _camera.get()) camera->Shake(feel.shake);
  Sound(striker, blow, struck.fighter == _hero.get());
}

ImpactDirector::Blow ImpactDirector::WeightOf(const Side& striker, bool finished) const {
  if (finished) return Blow::Final;
  if (const Characters::PlayerCharacter* hero = _hero.get(); hero && hero->isSuperAttack() && striker.fighter == hero)
    return Blow::Super;
  if (platform::Animator* animator = AnimatorOf(striker.fighter))
    if (IsKick(animator->IsInTransition(0) ? animator->NextState(0) : animator->CurrentState(0))) return Blow::Heavy;
  return Blow::Plain;
}

void ImpactDirector::Spark(const Side& struck, int damage, Blow blow) {
  platform::ParticleSystem* sparks = _sparks.get();
  if (!sparks || !struck.fighter) return;
  int most = struck.fighter->_body.hasHealth() ? struck.fighter->_body.health().max() : 0;
  // A twentieth of the fighter's health is an ordinary blow's size.
  float share = static_cast<float>(damage) / static_cast<float>(std::max(1, most));
  float scale = std::clamp(std::sqrt(share * 20.0f), 0.7f, 1.8f) * kFeel[static_cast<int>(blow)].sparks;
  sparks->burstCount = static_cast<int>(std::lround(static_cast<float>(_sparkCount) * scale));
  sparks->speed = _sparkSpeed * scale;
  sparks->size = _sparkSize * std::sqrt(scale);
  sparks->Play(struck.fighter->sceneObject()->LocalToWorldPoint(kHitPoint));
}

void ImpactDirector::Sound(Side& striker, Blow blow, bool heroStruck) {
  platform::Audio& audio = platform::Audio::Get();
  double now = platform::GameTime::now();
  bool quick = striker.lastBlowTime >= 0.0 && now - striker.lastBlowTime < kChainGap;
  striker.chain = quick ? std::min(striker.chain + 1, kLongestChain) : 0;
  striker.lastBlowTime = now;
  if (blow == Blow::Super || blow == Blow::Final) {
    audio.Play(Sounds::kHeavyHit, 1.0f, 1.0f);
  } else {
    // The hero's chains climb; the blows the hero takes sound lower.
    float pitch = (heroStruck ? 0.85f : 1.0f) + kChainStep * static_cast<float>(striker.chain);
    audio.Play(Sounds::kHit, 0.8f, pitch);
  }
  if (blow != Blow::Plain) audio.Play(Sounds::kThump, blow == Blow::Heavy ? 0.8f : 1.0f, 1.0f);
}

void ImpactDirector::StartFlash(Side& side, float seconds) {
  if (side.flash > 0.0f) {
    side.flash = 0.0f;
    Flash(side, 0.0f);
  }
  side.meshes.clear();
  Characters::CharacterView* view = side.fighter ? side.fighter->_body._view.get() : nullptr;
  if (!view) return;
  // Found at the blow: what the fighter wears now, however it was dressed.
  _found.clear();
  view->sceneObject()->FindComponentsDownward(_found);
  for (platform::MeshView* mesh : _found)
    if (side.meshes.size() < side.meshes.capacity()) side.meshes.emplace_back(mesh);
  side.flash = side.flashLength = seconds;
}

void ImpactDirector::Flash(Side& side, float dt) {
  if (side.meshes.empty()) return;
  side.flash = std::max(0.0f, side.flash - dt);
  float left = side.flashLength > 0.0f ? side.flash / side.flashLength : 0.0f;
  glm::vec4 flash(glm::vec3(kFlash), kFlash.a * left * left);
  for (auto& mesh : side.meshes)
    if (platform::MeshView* m = mesh.get()) m->flash = flash;
  if (side.flash <= 0.0f) side.meshes.clear();
}

void ImpactDirector::SetFighterSpeed(float speed) {
  for (const Side& side : _sides)
    if (platform::Animator* animator = AnimatorOf(side.fighter)) animator->speed = speed;
}

}  // namespace Client::Presentation
