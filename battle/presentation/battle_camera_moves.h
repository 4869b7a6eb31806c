#pragma once
// The fight's camera moves, as offsets on the main camera over whatever the battle camera
// frames: a shake that dies away in a fraction of a second after a heavy blow (unless the
// player switched it off), the move in for a super attack with its set's own shot and back
// out, each with a whoosh, and the push in on the winner of a knock-out.
#include <array>

#include "battle/fighters/player_character.h"
#include "battle/presentation/camera_shots.h"
#include "platform/component.h"
#include "platform/render/camera_director.h"

namespace Client::Presentation {

class BattleCameraMoves : public platform::Component, public platform::ICameraOffset {
 public:
  // Configured.
  platform::Ref<Characters::PlayerCharacter> _hero;
  platform::Ref<platform::SceneObject> _enemy;  // the enemy's root
  std::array<CameraShot, Characters::kSuperAttackTypeCount> _superAttackShots;  // by type

  // Adds to the shake: 0.3 a heavy hit, 1 the most it takes.
  void Shake(float strength);
  // Moves in on the winner, keeping the loser's fall in view, and stays there.
  void PushInOn(platform::SceneObject* winner, platform::SceneObject* loser);

  float shake() const { return _shake; }
  float superAttackWeight() const { return _superWeight; }
  float winnerWeight() const { return _winnerWeight; }

  void Offset(platform::CameraPose& pose) override;

 protected:
  void Update() override;

 private:
  float _shake = 0.0f;
  float _shakeTime = 0.0f;
  bool _shakeOn = true;
  float _superWeight = 0.0f;
  bool _superRunning = false;
  Characters::SuperAttackType _superType = Characters::SuperAttackType::Batman;
  platform::Ref<platform::SceneObject> _winner, _loser;
  float _winnerTime = 0.0f;
  float _winnerWeight = 0.0f;
};

}  // namespace Client::Presentation
