/*
 * Watches the hero each frame through three stages: a battle has to be seen, then its end picks
 * winner and loser, then the loser slides. Without the first stage a hero idling before the fight
 * would count as the winner. The decision is taken once; later frames run only the slide.
 */
#include "battle/presentation/knock_out.h"

#include <algorithm>

#include "platform/time.h"

namespace Client::Presentation {

namespace {
constexpr float kKnockBack = 0.9f;      // metres the loser slides
constexpr float kKnockBackTime = 0.55f;  // seconds it slides, slowing down

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

void KnockOut::Update() {
  Characters::PlayerCharacter* hero = _hero.get();
  Characters::EnemyCharacter* enemy = _enemy.get();
  if (!hero || !enemy) return;
  if (_decided) {
    KnockBack();
    return;
  }
  if (hero->isBattle()) {
    _fought = true;
    return;
  }
  if (!_fought) return;
  if (hero->IsDie())
    Decide(enemy, hero);
  else if (hero->IsIdle())
    Decide(hero, enemy);
}

void KnockOut::Decide(Characters::Fighter* winner, Characters::Fighter* loser) {
  _decided = true;
  _loser.reset(loser);
  glm::vec3 away = loser->sceneObject()->position() - winner->sceneObject()->position();
  away.y = 0.0f;
  // Fighters on the same spot give no direction to normalize, so the loser then goes backwards
  // from its own facing.
  _away = glm::dot(away, away) > 1e-8f ? glm::normalize(away) : -loser->sceneObject()->forward();
  _time = 0.0f;
  if (BattleCameraMoves* camera = _camera.get()) camera->PushInOn(winner->sceneObject(), loser->sceneObject());
}

void KnockOut::KnockBack() {
  Characters::Fighter* loser = _loser.get();
  if (!loser || _time >= kKnockBackTime) return;
  float before = EaseOut(_time / kKnockBackTime);
  _time = std::min(kKnockBackTime, _time + platform::GameTime::delta());
  // Moving by the difference of two eased values makes the steps add up to kKnockBack at any frame
  // rate: the first half of the time covers 0.75 of it, 0.675 m.
  float after = EaseOut(_time / kKnockBackTime);
  Characters::FighterBody& body = loser->_body;
  Characters::MoveFighter(*loser->sceneObject(), body._characterCollider.get(), _away * (kKnockBack * (after - before)));
}

}  // namespace Client::Presentation
