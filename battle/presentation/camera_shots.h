#pragma once
// How the camera frames a moment of the fight, on top of whatever framing the battle camera
// has: a super attack (each hero set brings its own shot, so its blows are seen), and the
// winner after a knock-out.

namespace Client::Presentation {

struct CameraShot {
  float focus = 0.5f;   // where it looks, from the hero (0) to the enemy (1)
  float height = 1.2f;  // metres above their feet it looks at
  float pushIn = 0.3f;  // share of its distance to that point it closes
  float swing = 0.0f;   // degrees it circles round that point, seen from above
  float rise = 0.0f;    // metres it rises (negative: a lower, bolder angle)
};

// The winner after a knock-out, `focus` read from the winner (0) to the loser (1): the loser's
// fall stays in the picture.
inline constexpr CameraShot kWinnerShot{0.3f, 1.0f, 0.3f, 20.0f, -0.4f};

}  // namespace Client::Presentation
