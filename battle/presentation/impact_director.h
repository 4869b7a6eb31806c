#pragma once
// Makes every landed blow felt, from the health the fighters lose: both fighters' animation and
// motion hold for a few frames (longer for heavy blows and super-attack blows), the one struck
// flashes white, sparks sized to the damage fly, heavy blows shake the camera and thump, and a
// chain of quick hits rises in pitch. The blow that ends the fight plays in slow motion instead.
// What it changes is the fighters' animation speed only, from game state alone: the same seed
// and input give the same fight, holds included.
#include <array>
#include <vector>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "battle/presentation/battle_camera_moves.h"
#include "platform/component.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particle_system.h"

namespace Client::Presentation {

class ImpactDirector : public platform::Component {
 public:
  enum class Blow { Plain, Heavy, Super, Final };

  // Configured.
  platform::Ref<Characters::PlayerCharacter> _hero;
  platform::Ref<Characters::EnemyCharacter> _enemy;
  platform::Ref<platform::ParticleSystem> _sparks;  // burst at every blow, sized to it
  platform::Ref<BattleCameraMoves> _camera;

  // Seconds of game time the fighters still hold, or still move in slow motion.
  float holdLeft() const { return _hold; }
  float slowMotionLeft() const { return _slowMotion; }
  // The fighters' animation speed now: 0 while holding.
  float fighterSpeed() const;
  Blow lastBlow() const { return _lastBlow; }
  int blows() const { return _blows; }

 protected:
  void OnTurnOn() override;
  void OnTurnOff() override;
  void AfterUpdate() override;

 private:
  struct Side {
    Characters::Fighter* fighter = nullptr;
    int health = 0;
    double lastBlowTime = -1.0;  // of the blows this side dealt
    int chain = 0;               // quick blows in a row this side dealt
    float flash = 0.0f;          // seconds of flash left
    float flashLength = 0.0f;
    std::vector<platform::Ref<platform::MeshView>> meshes;  // what flashes, found at the blow
  };

  void Land(Side& struck, Side& striker, int damage, bool finished);
  Blow WeightOf(const Side& striker, bool finished) const;
  void Spark(const Side& struck, int damage, Blow blow);
  void Sound(Side& striker, Blow blow, bool heroStruck);
  void StartFlash(Side& side, float seconds);
  void Flash(Side& side, float dt);
  void SetFighterSpeed(float speed);

  std::array<Side, 2> _sides;  // the hero, the enemy
  std::vector<platform::MeshView*> _found;  // kept, so a blow finds the meshes without the heap
  float _hold = 0.0f;
  float _slowMotion = 0.0f;
  double _lastBlowTime = -1.0;
  Blow _lastBlow = Blow::Plain;
  int _blows = 0;
  // The sparks as configured: each blow scales from these.
  int _sparkCount = 0;
  glm::vec2 _sparkSpeed{0.0f}, _sparkSize{0.0f};
};

}  // namespace Client::Presentation
