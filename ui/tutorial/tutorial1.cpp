/*
 * Runs the lesson as one routine that changes the lobby, then waits frame by frame for a flag set
 * elsewhere: a click handler's for the tab and the fight button, `_playerSetPart` for the drag.
 * Input is steered with groups, one on the canvas that shuts out touches and others on the objects
 * in use that open them again, so each step must remove what it added. While a wait lasts,
 * KeepPointing moves the hand along with its target.
 */
#include "ui/tutorial/tutorial1.h"

#include "battle/fighters/player_character.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "platform/engine_calls.h"
#include "platform/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_group.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "services/level_loop_system.h"
#include "ui/dressing/ui_character_parts_tab.h"
#include "ui/flow/flow_screens.h"
#include "ui/tab_bar/ui_tap_button.h"
#include "ui/tab_bar/ui_tap_cnotroller.h"
#include "ui/tutorial/tutorial_click_handler.h"
#include "ui/tutorial/ui_help_pointer.h"

namespace Client::Tutorials {

namespace {

using platform::SceneObject;

// A direct child by name, or null.
SceneObject* Child(const SceneObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->name() == name) return parent->child(i);
  return nullptr;
}

// A null object or one without a rect gives the canvas origin, so callers need no check of their
// own.
glm::vec3 CanvasPointOf(const SceneObject* object) {
  auto* rect = object ? object->Get<platform::ui::RectLayout>() : nullptr;
  return rect ? glm::vec3(rect->position(), 0.0f) : glm::vec3(0.0f);
}

// Reuses a handler already on the object and clears it, so a click from before this step can't end
// the wait.
TutorialClickHandler* AttachClickHandler(SceneObject* object) {
  auto* handler = object->Get<TutorialClickHandler>();
  if (!handler) handler = object->Attach<TutorialClickHandler>();
  handler->setIsClicked(false);
  return handler;
}

void SetOn(SceneObject* object, bool value) {
  if (object) object->SetOn(value);
}

}  // namespace

// With nothing stored the read gives 0, so a new installation counts as not complete.
bool Tutorial1::isComplete() const { return platform::Settings::ReadInt(kIsCompleteKey, 0) == 1; }

void Tutorial1::setIsComplete(bool value) { platform::Settings::WriteInt(kIsCompleteKey, value ? 1 : 0); }

void Tutorial1::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  _gameLevel = injector.GetExternalLink<Services::IGameLevel>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _playerCharacter = injector.GetExternalLink<Characters::PlayerCharacter>();
  _canvas = injector.GetExternalLink<platform::ui::Canvas>();
  SceneObject* tabs = injector.GetExternalLink<SceneObject>(kTabsLink);
  _tabControler = tabs ? tabs->Get<Ui::UiTapCnotroller>() : nullptr;
  _uiHelpPointer = injector.GetExternalLink<View::UiHelpPointer>();
  _lobbyScreen = injector.GetExternalLink<Ui::LobbyScreen>();
}

void Tutorial1::OnTurnOn() {
  if (_playerCharacter) WhileOn(_playerCharacter->onSetPart.Listen(this, &Tutorial1::OnPlayerSetPart));
}

void Tutorial1::Start() { StartRoutine(Run()); }

platform::ui::InputGroup* Tutorial1::AddGroup(SceneObject* object, bool blocksTouches, bool ignoreOuterGroups) {
  if (!object) return nullptr;
  auto* group = object->Attach<platform::ui::InputGroup>();
  group->blocksTouches = blocksTouches;
  group->ignoreOuterGroups = ignoreOuterGroups;
  return group;
}

void Tutorial1::RemoveGroup(SceneObject* object) {
  if (!object) return;
  if (auto* group = object->Get<platform::ui::InputGroup>()) platform::Destroy(group);
}

// Keeps the targets, the screen size and the start point for KeepPointing to compare later. Both
// ways of placing the hand get canvas points; the `false` tells the path not to project them
// through the camera.
void Tutorial1::PointAt(SceneObject* at, SceneObject* to) {
  _pointedAt.reset(at);
  _pointedTo.reset(to);
  _pointedFor = platform::ui::ScreenSize();
  _pointedFrom = CanvasPointOf(at);
  if (to)
    _uiHelpPointer->SetTweenPointsOfWorld({_pointedFrom, CanvasPointOf(to)}, false);
  else
    _uiHelpPointer->SetPositionOfCanvas(_pointedFrom);
}

void Tutorial1::KeepPointing() {
  if (!_pointedAt) return;
  // The objects take their places for a new shape when their canvas lays out again.
  if (platform::ui::ScreenSize() != _pointedFor) platform::ui::Canvas::UpdateStaleLayouts();
  // A card made this frame takes its place in its grid after the frame's updates: the path
  // follows it there.
  if (platform::ui::ScreenSize() != _pointedFor || CanvasPointOf(_pointedAt.get()) != _pointedFrom)
    PointAt(_pointedAt.get(), _pointedTo.get());
}

platform::Routine Tutorial1::Run() {
  if (!_gameLevel || _gameLevel->currentNumber() != 1 || isComplete()) co_return;
  // A lobby without the pieces the lesson points at is played without it.
  if (!_tabControler || !_lobbyScreen || !_canvas || !_uiHelpPointer || !_playerCharacter) co_return;
  // All lookups come before the first change, so a lobby that lacks one of these objects is left
  // exactly as it was. The label isn't required, since SetOn accepts null.
  Ui::UiTapButton* tabButton = _tabControler->GetButton(kTabIndex);
  SceneObject* tab = _tabControler->GetTab(kTabIndex);
  SceneObject* bar = _tabControler->sceneObject();
  SceneObject* modelRect = Child(bar, "ModelRect");
  SceneObject* label = Child(bar, "CraftYourHeroLabel");
  SceneObject* fightButton = Child(_lobbyScreen->sceneObject(), "FightButton");
  if (!tabButton || !tab || !modelRect || !fightButton) co_return;
  _running = true;

  if (_part)
    if (Characters::CharacterView* view = _playerCharacter->GetCharacterView()) view->SetPart(*_part);

  SceneObject* canvas = _canvas->sceneObject();
  SceneObject* buttonObject = tabButton->sceneObject();
  // The canvas group refuses touches for everything beneath it. The tab button's own group ignores
  // outer groups, which leaves it as the one thing to press.
  AddGroup(canvas, false, false);
  TutorialClickHandler* tabClick = AttachClickHandler(buttonObject);
  AddGroup(buttonObject, true, true);

  // Hidden until a part is set, so the player can't start the fight halfway through the lesson.
  SetOn(fightButton, false);
  SetOn(label, true);
  co_await platform::Wait::NextFrame();

  SceneObject* pointer = _uiHelpPointer->sceneObject();
  pointer->SetOn(true);
  _uiHelpPointer->SetState(View::UiHelpPointer::State::Bounce);
  PointAt(buttonObject);

  while (!tabClick->isClicked()) {
    KeepPointing();
    co_await platform::Wait::NextFrame();
  }
  // Without its own group the button falls back under the canvas's block, so the opened tab stays
  // open during the drag.
  RemoveGroup(buttonObject);
  co_await platform::Wait::NextFrame();

  auto* partsTab = tab->Get<Controllers::UiCharacterPartsTab>();
  SceneObject* slot = partsTab ? partsTab->GetSlot(0) : nullptr;
  AddGroup(slot, true, true);
  // The drag begins on the slot and ends over the hero's area, so both ends must accept touches.
  AddGroup(modelRect, true, true);
  PointAt(slot, modelRect);
  _uiHelpPointer->SetState(View::UiHelpPointer::State::Tween);
  // Forgets parts set earlier, such as while the first wait ran; only one set from here on ends
  // the next wait.
  _playerSetPart = false;

  while (!_playerSetPart) {
    KeepPointing();
    co_await platform::Wait::NextFrame();
  }

  RemoveGroup(slot);
  // Lifts the block on the whole lobby, which the fight button needs, as it gets no group of its
  // own.
  RemoveGroup(canvas);
  RemoveGroup(modelRect);
  SetOn(fightButton, true);
  SetOn(label, false);
  _uiHelpPointer->SetState(View::UiHelpPointer::State::Bounce);
  PointAt(fightButton);
  TutorialClickHandler* fightClick = AttachClickHandler(fightButton);

  while (!fightClick->isClicked()) {
    KeepPointing();
    co_await platform::Wait::NextFrame();
  }
  pointer->SetOn(false);
  // Stored only after the fight button is clicked: a player who quits earlier gets the lesson
  // again from its first step.
  setIsComplete(true);
  _running = false;
}

}  // namespace Client::Tutorials
