#pragma once
// The bot of `kitbash --autoplay N`: it plays levels as a person would, through the screens.
// It presses, with the scripted pointer, whichever button on screen a tap reaches (every
// shown, interactable one that is not marked optional, on any screen), taps during the fight,
// fires the super attack when its button shines, and after each level prints one line:
//   level 1: win after 11.5 s, money 99, rank 9657, enemy speed 1.05, experience 1,
//   worn health 1190, worn damage 48
// Before each fight it dresses the hero through the dressing popup: on the first level it
// follows the lesson; later it buys a money slot when the wallet allows and drags the
// strongest open element of each part type onto the hero.
// After N levels it quits. For a balance report it also writes each level as a row of
// comma-separated values (kReportColumns).
#include <glm/vec2.hpp>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_hit.h"

namespace platform::ui {
class Button;
}

namespace tools {

// The first object of that name shown on screen below `root`, depth first, or null.
platform::SceneObject* FindShown(platform::SceneObject* root, std::string_view name);

class AutoplayBot : public platform::Component {
 public:
  static constexpr const char* kReportColumns =
      "tap_rate,level,scene,result,fight_seconds,taps,strikes,super_attacks,money,rank,experience,enemy_speed,"
      "worn_health,worn_damage";

  int _levels = 1;              // levels to play; 0 plays on without end
  float _tapRate = 4.0f;        // fight taps a second
  float _reactionTime = 0.5f;   // seconds from a button showing to its click

  // Starts the bot in the persistent scene, for the engine's scripted input.
  static AutoplayBot* Start(int levels, float tapRate);
  // Appends a row per level to this file (the columns first); false when it cannot be opened.
  bool WriteRows(const std::string& path);

  int levelsPlayed() const { return _played; }

 protected:
  void Update() override;

 private:
  enum class Outcome { None, Win, Loss };

  void WatchNewLevel();
  void WatchLobby();
  platform::Routine DressUp(platform::Ref<platform::SceneObject> bar);
  platform::Routine FollowTutorial(platform::Ref<platform::SceneObject> bar);
  platform::Routine WearTheStrongest(platform::Ref<platform::SceneObject> bar);
  platform::Routine ClickAndWait(platform::SceneObject* object);
  platform::Routine DragAndWait(platform::SceneObject* from, platform::SceneObject* to);
  // What the bot looks for on screen this frame, found in one walk over the interface.
  struct OnScreen;
  OnScreen LookAtScreen();
  void WatchFight(const OnScreen& screen);
  void PressButtons(const OnScreen& screen);
  void Report();
  void StartTapping();
  void Click(glm::vec2 windowPoint);
  void CountFight();
  void WriteRow();

  platform::Ref<platform::SceneObject> _level;
  bool _dressed = false;  // this lobby visit's dressing is done
  platform::RoutineHandle _dressing;
  int _levelNumber = 0;
  std::string _sceneName;
  bool _fighting = false;
  double _fightStart = 0.0;
  float _fightLength = 0.0f;
  Outcome _outcome = Outcome::None;
  platform::Ref<platform::SceneObject> _seenButton;  // the button waiting for its click
  double _seenAt = 0.0;
  bool _releasePending = false;
  glm::vec2 _pressPoint{0.0f};
  int _played = 0;
  // What the fight brought, for the report.
  int _taps = 0;
  int _strikes = 0;
  int _superAttacks = 0;
  int _enemyHealth = 0;
  bool _inSuperAttack = false;
  std::FILE* _rows = nullptr;
  std::vector<platform::ui::Button*> _buttons;  // this frame's pressable buttons
  std::vector<platform::ui::PointerHit> _hits;  // kept for the touch tests of every frame

  void OnTeardown() override;
};

}  // namespace tools
