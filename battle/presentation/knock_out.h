#pragma once
// The end of a fight as a knock-out: once it is decided (the hero idle after the battle, or
// dead) the loser is knocked back, away from the winner, while it falls, and the camera pushes
// in on the winner. The fall itself is the loser's animation: its death, or after a super
// attack the end of the clip the super attack left it in.
#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "battle/presentation/battle_camera_moves.h"
#include "platform/component.h"

namespace Client::Presentation {

class KnockOut : public platform::Component {
 public:
  // Configured.
  platform::Ref<Characters::PlayerCharacter> _hero;
  platform::Ref<Characters::EnemyCharacter> _enemy;
  platform::Ref<BattleCameraMoves> _camera;

  bool decided() const { return _decided; }
  const Characters::Fighter* loser() const { return _loser.get(); }

 protected:
  void Update() override;

 private:
  void Decide(Characters::Fighter* winner, Characters::Fighter* loser);
  void KnockBack();

  bool _fought = false;
  bool _decided = false;
  platform::Ref<Characters::Fighter> _loser;
  glm::vec3 _away{0.0f};
  float _time = 0.0f;
};

}  // namespace Client::Presentation
