#pragma once
// What the fight teaches. On the first level a hand taps on the enemy until the player's first
// tap and again whenever two seconds pass without one; the first time the super-attack gauge
// fills, it points at the SUPER! button for a few seconds instead. After any lost fight one
// short tip stands under the defeat banner, chosen from how the fight went: the gauge was full
// and not used; too few taps; or a hero weaker than its enemy. Put on the level's root, so it
// watches from the first fight to the defeat.
#include <string>

#include "platform/component.h"
#include "platform/ui/text.h"
#include "ui/tutorial/ui_help_pointer.h"

namespace Client::Characters {
class EnemyCharacter;
class PlayerCharacter;
}  // namespace Client::Characters
namespace Client::Services {
class IGameLevel;
}
namespace Client::Players {
class PlayerModel;
}
namespace SharedObjectNs::BaseVariables {
class IntVariable;
}

namespace Client::Ui {

class FightCoach : public platform::Component {
 public:
  static constexpr float kIdleSeconds = 2.0f;
  static constexpr float kSuperPointerSeconds = 3.0f;
  static constexpr float kFewTapsPerSecond = 2.5f;
  static constexpr float kEnemyChest = 1.2f;  // where the tapping hand points, above the enemy's feet
  static constexpr const char* kUseSuper = "Use SUPER!";
  static constexpr const char* kTapFaster = "Tap faster!";
  static constexpr const char* kStrongerParts = "Wear stronger parts";

  enum class Hint { None, Tap, Super };

  // Configured.
  platform::Ref<View::UiHelpPointer> _hand;
  platform::Ref<platform::SceneObject> _superButton;
  platform::Ref<platform::ui::Text> _tipLabel;  // on the defeat screen

  Hint hint() const { return _hint; }
  // The tip for the fight as it went so far.
  std::string Tip() const;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Watch(float dt);
  void ShowHint(Hint hint);
  bool gaugeFull() const;

  Characters::PlayerCharacter* _hero = nullptr;
  Characters::EnemyCharacter* _enemy = nullptr;
  Services::IGameLevel* _level = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _energy = nullptr;
  SharedObjectNs::BaseVariables::IntVariable* _energyMax = nullptr;
  Hint _hint = Hint::None;
  bool _tapped = false;           // the player has tapped in this fight
  float _idle = 0.0f;             // seconds since the last tap
  bool _superShown = false;       // the SUPER! pointer has had its turn
  float _superLeft = 0.0f;        // seconds it still shows
  float _fightSeconds = 0.0f;
  int _taps = 0;
  bool _fullAtEnd = false;        // the gauge was full when the fight was lost
  bool _tipWritten = false;
};

}  // namespace Client::Ui
