#include "battle/presentation/camera_shots.h"

#include <array>

namespace Client::Presentation {

namespace {

using Characters::SuperAttackType;

// In the sets' order. The long throws and flings keep wider; the close flurries come in.
constexpr std::array<CameraShot, Characters::kSuperAttackTypeCount> kShots{{
    {0.55f, 1.1f, 0.24f, 18.0f, -0.3f},   // Batman: kicks closing in, seen from low
    {0.50f, 1.2f, 0.12f, -14.0f, 0.2f},   // CaptainAmerica: walks back, throws across the mat
    {0.60f, 1.2f, 0.30f, 22.0f, -0.2f},   // Flash: a flurry up close
    {0.40f, 0.9f, 0.22f, -20.0f, -0.5f},  // Hulk: fists into the ground, rocks bursting up
    {0.50f, 1.3f, 0.18f, 26.0f, -0.1f},   // IronMan: blasts that push the foe back
    {0.50f, 1.1f, 0.22f, -22.0f, -0.1f},  // SpiderMan: the pull, then the kick and the hook
    {0.30f, 1.6f, 0.26f, 30.0f, 0.1f},    // SuperMan: the stare and the beam from the eyes
    {0.65f, 1.5f, 0.16f, 14.0f, -0.3f},   // Tanos: the foe lifted by the throat, then flung
    {0.55f, 1.2f, 0.14f, -26.0f, -0.2f},  // Tor: hammer swings and the leaping slam
}};

}  // namespace

const CameraShot& SuperAttackShot(SuperAttackType type) {
  auto index = static_cast<size_t>(type);
  return kShots[index < kShots.size() ? index : 0];
}

}  // namespace Client::Presentation
