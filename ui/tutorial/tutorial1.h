#pragma once
// The first level's lobby teaches one thing: open the legs tab, drag a card onto the hero,
// then fight. Everything else is blocked meanwhile, and a floating hand shows where to touch.
// Done once per installation ("tutorial1.is-complete").
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
namespace ui {
class Canvas;
class InputGroup;
}  // namespace ui
}  // namespace platform

namespace Client {
class CharacterPartConfig;
namespace Services {
class IGameLevel;
}
namespace Players {
class PlayerModel;
}
namespace Characters {
class PlayerCharacter;
}
namespace Ui {
class LobbyScreen;
class UiTapCnotroller;
}  // namespace Ui
namespace View {
class UiHelpPointer;
}
}  // namespace Client

namespace Client::Tutorials {

class Tutorial1 : public platform::Component {
 public:
  static constexpr const char* kIsCompleteKey = "tutorial1.is-complete";
  static constexpr const char* kTabsLink = "choose-part-popup-tabs";
  static constexpr int kTabIndex = 3;

  // Authored: the part the hero shows while the tutorial waits for the drag.
  const CharacterPartConfig* _part = nullptr;

  bool isComplete() const;
  void setIsComplete(bool value);
  // Whether the routine is waiting for the player (false before, after and when skipped).
  bool isWaitingForPlayer() const { return _running; }

 protected:
  void OnCreate() override;
  void Start() override;
  void OnTurnOn() override;

 private:
  platform::Routine Run();
  void OnPlayerSetPart() { _playerSetPart = true; }
  static platform::ui::InputGroup* AddGroup(platform::SceneObject* object, bool blocksTouches, bool ignoreOuterGroups);
  static void RemoveGroup(platform::SceneObject* object);
  // The hand bounces on `at`, or walks from `at` to `to`; where they stand is looked up again
  // whenever they move (a card just made takes its place in its grid) or the screen turns or
  // changes size, so the hand keeps pointing at them.
  void PointAt(platform::SceneObject* at, platform::SceneObject* to = nullptr);
  void KeepPointing();

  Services::IGameLevel* _gameLevel = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  // Weak: the hero may be destroyed first when the scene goes.
  platform::Ref<Characters::PlayerCharacter> _playerCharacter;
  platform::ui::Canvas* _canvas = nullptr;
  Ui::UiTapCnotroller* _tabControler = nullptr;
  View::UiHelpPointer* _uiHelpPointer = nullptr;
  Ui::LobbyScreen* _lobbyScreen = nullptr;
  bool _playerSetPart = false;
  bool _running = false;
  platform::Ref<platform::SceneObject> _pointedAt;
  platform::Ref<platform::SceneObject> _pointedTo;
  glm::vec2 _pointedFor{0.0f};  // the screen size the hand was placed for
  glm::vec3 _pointedFrom{0.0f};  // where `_pointedAt` stood then
};

}  // namespace Client::Tutorials
