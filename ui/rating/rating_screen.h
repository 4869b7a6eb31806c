#pragma once
// The leaderboard screen as an object tree for the 1080x1920 reference canvas: a dimmed
// backdrop, a "LEADERBOARD" title, a clipped column of eight rival rows around the player's
// highlighted row, and a "ContinueButton" (hidden until the climb ends) bound to
// RatingFinished. The rivals draw from the art kit's flags. The screen starts hidden: show it
// and call StartMove.
#include "platform/scene_object.h"
#include "ui/rating/rating.h"

namespace Client::Ui {

Rating* BuildRatingScreen(platform::SceneObject* parent);

}  // namespace Client::Ui
