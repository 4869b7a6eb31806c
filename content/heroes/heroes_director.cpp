/*
 * Counts down game time and plays at most one shot per update, starting again from the first after
 * the last.
 */
#include "content/heroes/heroes_director.h"

#include "platform/time.h"

namespace content {

void HeroesDirector::Update() {
  _wait -= platform::GameTime::delta();
  if (_wait > 0.0f || shots.empty()) return;
  // Adding instead of assigning carries a late frame's overshoot into the next gap.
  _wait += interval;
  Shot& shot = shots[_next];
  _next = (_next + 1) % shots.size();
  if (shot.effect) shot.effect->Play(shot.position);
}

}  // namespace content
