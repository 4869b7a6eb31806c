#include "battle/presentation/camera_shots.h"

#include <array>

namespace Client::Presentation {

namespace {

using Characters::SuperAttackType;

// In the sets' order. The long throws and flings keep wider; the close flurries come in.
constexpr std::array<CameraShot, Characters::kSuperAttackTypeCount> kShots{{
    {0.55f, 1.0f, 0.34f, 18.0f, -0.5f},   // Batman: kicks closing in, seen from low
    {0.50f, 1.2f, 0.18f, -14.0f, 0.2f},   // CaptainAmerica: walks back, throws across the mat
    {0.60f, 1.2f, 0.42f, 24.0f, -0.3f},   // Flash: a flurry up close
    {0.40f, 0.8f, 0.30f, -20.0f, -0.7f},  // Hulk: fists into the ground, rocks bursting up
    {0.50f, 1.3f, 0.26f, 28.0f, -0.2f},   // IronMan: blasts that push the foe back
    {0.50f, 1.1f, 0.30f, -24.0f, -0.2f},  // SpiderMan: the pull, then the kick and the hook
    {0.30f, 1.6f, 0.34f, 32.0f, 0.1f},    // SuperMan: the stare and the beam from the eyes
    {0.65f, 1.5f, 0.24f, 14.0f, -0.4f},   // Tanos: the foe lifted by the throat, then flung
    {0.55f, 1.2f, 0.20f, -28.0f, -0.3f},  // Tor: hammer swings and the leaping slam
}};

}  // namespace

const CameraShot& SuperAttackShot(SuperAttackType type) {
  auto index = static_cast<size_t>(type);
  return kShots[index < kShots.size() ? index : 0];
}

}  // namespace Client::Presentation
