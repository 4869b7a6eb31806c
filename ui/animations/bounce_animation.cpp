#include "ui/animations/bounce_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"

namespace Client::Animations {

void BounceAnimation::AfterUpdate() {
  // Kept inside one turn so the phase never loses precision over a long session.
  _time = std::fmod(_time + platform::GameTime::delta() * _speed, _timeRound);
  float f = std::clamp(0.5f * std::sin(_time) + 0.5f, 0.0f, 1.0f);
  sceneObject()->setLocalScale(_minScale + (_maxScale - _minScale) * f);
}

}  // namespace Client::Animations
