#include "battle/presentation/battle_camera_moves.h"

#include <algorithm>
#include <cmath>

#include "battle/presentation/screen_shake.h"
#include "model/sound_names.h"
#include "platform/audio/audio.h"
#include "platform/time.h"

namespace Client::Presentation {

namespace {

constexpr float kShakeFade = 2.6f;       // shake lost per second
constexpr float kShakeDegrees = 1.8f;    // pitch and yaw at full shake
constexpr float kShakeRoll = 2.2f;       // degrees of roll at full shake
constexpr float kShakeMetres = 0.05f;
constexpr float kSuperIn = 0.45f;        // seconds to move in for a super attack
constexpr float kSuperOut = 0.6f;        // and back out
constexpr float kWinnerWait = 0.3f;  // the last blow is seen as it was framed, then the move in
constexpr float kWinnerIn = 1.2f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

// Smooth and quick, from game time alone: the same fight shakes the same way.
float Wobble(float t, float a, float b, float phase) { return 0.6f * std::sin(t * a + phase) + 0.4f * std::sin(t * b + phase * 2.3f); }

platform::CameraPose Framed(const platform::CameraPose& pose, const CameraShot& shot, const glm::vec3& focus, float weight) {
  glm::vec3 from = glm::angleAxis(glm::radians(shot.swing), kUp) * (pose.position - focus);
  from *= 1.0f - shot.pushIn;
  from.y += shot.rise;
  glm::vec3 position = focus + from;
  platform::CameraPose framed = pose;
  framed.position = glm::mix(pose.position, position, weight);
  framed.rotation = glm::slerp(pose.rotation, platform::LookAlong(focus - position), weight);
  return framed;
}

}  // namespace

void BattleCameraMoves::Shake(float strength) {
  // Read at the blow, so the switch takes at once, mid-fight too.
  _shakeOn = ScreenShake::IsOn();
  if (!_shakeOn) return;
  _shake = std::min(1.0f, _shake + strength);
}

void BattleCameraMoves::PushInOn(platform::SceneObject* winner, platform::SceneObject* loser) {
  _winner.reset(winner);
  _loser.reset(loser);
  _winnerTime = 0.0f;
}

void BattleCameraMoves::Update() {
  float dt = platform::GameTime::delta();
  _shake = std::max(0.0f, _shake - kShakeFade * dt);
  _shakeTime += dt;

  Characters::PlayerCharacter* hero = _hero.get();
  bool running = hero && hero->isSuperAttack();
  if (running != _superRunning) {
    _superRunning = running;
    if (running) _superType = hero->superAttackType();
    platform::Audio::Get().Play(Sounds::kCameraWhoosh, running ? 0.7f : 0.45f, running ? 1.0f : 0.8f);
  }
  // A super attack that ends the fight keeps its shot: the push in on the winner starts from it.
  if (!_winner) _superWeight = std::clamp(_superWeight + (running ? dt / kSuperIn : -dt / kSuperOut), 0.0f, 1.0f);
  if (_winner) {
    _winnerTime += dt;
    _winnerWeight = std::clamp((_winnerTime - kWinnerWait) / kWinnerIn, 0.0f, 1.0f);
  }
}

void BattleCameraMoves::Offset(platform::CameraPose& pose) {
  Characters::PlayerCharacter* hero = _hero.get();
  platform::SceneObject* enemy = _enemy.get();
  if (_superWeight > 0.0f && hero && enemy) {
    const CameraShot& shot = _superAttackShots[static_cast<size_t>(_superType) % _superAttackShots.size()];
    glm::vec3 h = hero->sceneObject()->position(), e = enemy->position();
    glm::vec3 focus = glm::mix(h, e, shot.focus) + kUp * shot.height;
    pose = Framed(pose, shot, focus, Ease(_superWeight));
  }
  if (platform::SceneObject* winner = _winner.get(); winner && _winnerWeight > 0.0f) {
    platform::SceneObject* loser = _loser.get();
    glm::vec3 w = winner->position(), focus = loser ? glm::mix(w, loser->position(), kWinnerShot.focus) : w;
    pose = Framed(pose, kWinnerShot, focus + kUp * kWinnerShot.height, Ease(_winnerWeight));
  }
  if (_shake > 0.0f && _shakeOn) {
    float s = _shake * _shake + 0.35f * _shake;  // small knocks still felt, big ones much more
    float t = _shakeTime;
    glm::vec3 turn(glm::radians(kShakeDegrees) * Wobble(t, 53.0f, 89.0f, 0.3f), glm::radians(kShakeDegrees) * Wobble(t, 61.0f, 97.0f, 1.7f),
                   glm::radians(kShakeRoll) * Wobble(t, 47.0f, 79.0f, 2.9f));
    pose.rotation = pose.rotation * glm::quat(turn * s);
    pose.position += pose.rotation * (glm::vec3(Wobble(t, 71.0f, 43.0f, 0.9f), Wobble(t, 59.0f, 37.0f, 2.1f), 0.0f) * kShakeMetres * s);
  }
}

}  // namespace Client::Presentation
