/*
 * Plays the game unattended by feeding taps and button presses into the engine's scripted input,
 * and prints one line of results per finished level. Each update first lifts a press left from the
 * update before, then looks for a level if it holds none, then follows the fight and finally
 * considers the buttons. The outcome noted while watching the fight stays set until the level
 * object is gone, and only then is it reported and cleared. A pending release is shared by the
 * tapping and the pressing, so the two never use the pointer at once.
 */
#include "content/autoplay.h"

#include <cstdio>

#include "content/level_scene.h"
#include "content/super_attack_buttons.h"
#include "framework/scene_link_registrator.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "model/stored_keys.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_screen.h"
#include "services/level_loop_system.h"
#include "services/money.h"

namespace content {

namespace {

using platform::SceneObject;

// The rank the leaderboard shows: a player who never won stands at the first rank.
int ShownRank() {
  int stored = platform::Settings::GetInt(Client::StoredKeys::kPlayerTop, 0);
  return stored == 0 ? 9777 : stored;
}

bool Shown(SceneObject* canvas, const char* name) { return FindShown(canvas, name) != nullptr; }

// The super-attack button is worth pressing only while it shines: the gauge is full.
SceneObject* ShiningSuperAttackButton(SceneObject* canvas) {
  SceneObject* button = FindShown(canvas, kSuperAttackButton);
  return button && FindShown(button, kSuperAttackLines) ? button : nullptr;
}

// Each corner weighs a quarter, so the sum is the average of the four. The object must have a
// RectTransform, as the result is used unchecked.
glm::vec2 WindowCentreOf(SceneObject* object) {
  auto* rect = object->GetComponent<platform::ui::RectTransform>();
  glm::vec2 centre(0.0f);
  for (glm::vec2 corner : rect->GetInterfaceCorners()) centre += corner * 0.25f;
  return platform::ui::WindowPointFromInterface(centre);
}

}  // namespace

// Searches depth first in child order, so the first of several objects with the same name wins. An
// inactive object ends the search of its whole subtree. The root must not be null.
SceneObject* FindShown(SceneObject* root, std::string_view name) {
  if (!root->activeInTree()) return nullptr;
  if (root->name() == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (SceneObject* found = FindShown(root->child(i), name)) return found;
  return nullptr;
}

// The object has to outlive scene changes, since a level counts as over only when its scene is
// replaced. With `levels` at zero or below the bot never quits.
AutoplayBot* AutoplayBot::Start(int levels, float tapRate) {
  SceneObject* object = platform::CreateObject("AutoplayBot");
  platform::KeepAcrossScenes(object);
  auto* bot = object->AddComponent<AutoplayBot>();
  bot->_levels = levels;
  bot->_tapRate = tapRate;
  return bot;
}

void AutoplayBot::Update() {
  if (_releasePending) {
    platform::ScriptedInput* input = platform::Engine::Current().scriptedInput();
    input->live().PointerUp(_pressPoint);
    _releasePending = false;
    // `_fighting` stays true after the fight is decided, so the outcome must be checked too, or
    // taps would start again over the result.
    if (_fighting && _outcome == Outcome::None) StartTapping();
  }
  if (!_level) {
    // The level scene was replaced: the level just played is over.
    if (_outcome != Outcome::None) Report();
    // Must come after the report, because it overwrites the level number and the outcome that the
    // report prints.
    WatchNewLevel();
    if (!_level) return;
  }
  WatchFight();
  PressButtons();
}

void AutoplayBot::WatchNewLevel() {
  platform::Scene* scene = platform::Engine::Current().activeScene();
  SceneObject* level = scene ? scene->Find(LevelNames::kRoot) : nullptr;
  if (!level) return;
  _level.reset(level);
  auto* gameLevel = Vantel::SceneLinkRegistrator::GetLink<Client::IGameLevel>();
  _levelNumber = gameLevel ? gameLevel->currentNumber() : 1;
  _fighting = false;
  _outcome = Outcome::None;
  _seenButton.reset();
}

void AutoplayBot::WatchFight() {
  SceneObject* canvas = platform::Engine::Current().activeScene()->Find(LevelNames::kCanvas);
  if (!canvas || _outcome != Outcome::None) return;
  platform::ScriptedInput* input = platform::Engine::Current().scriptedInput();
  if (!_fighting && Shown(canvas, LevelNames::kGameScreen)) {
    _fighting = true;
    _fightStart = platform::Time::time();
    StartTapping();
    return;
  }
  if (!_fighting) return;
  bool won = Shown(canvas, LevelNames::kWinLabel);
  // The win label is looked at first, so if both were shown the fight would count as won.
  if (!won && !Shown(canvas, LevelNames::kFailScreen)) return;
  _outcome = won ? Outcome::Win : Outcome::Loss;
  _fightLength = static_cast<float>(platform::Time::time() - _fightStart);
  input->SetAutoTap(0.0f, {});
}

void AutoplayBot::PressButtons() {
  SceneObject* canvas = platform::Engine::Current().activeScene()->Find(LevelNames::kCanvas);
  if (!canvas || _releasePending) return;
  SceneObject* shown = nullptr;
  for (const char* name : kButtons) {
    shown = FindShown(canvas, name);
    if (shown) break;
  }
  // The super attack comes last: it is pressed only when none of the listed buttons is shown.
  if (!shown && _fighting) shown = ShiningSuperAttackButton(canvas);
  auto* button = shown ? shown->GetComponent<platform::ui::Button>() : nullptr;
  if (!button || !button->interactable()) {
    // A button that vanishes or is disabled loses the time already waited and starts afresh when
    // it returns.
    _seenButton.reset();
    return;
  }
  // A person needs a moment to see the button before pressing it.
  if (_seenButton.get() != shown) {
    _seenButton.reset(shown);
    _seenAt = platform::Time::time();
    return;
  }
  if (platform::Time::time() - _seenAt < _reactionTime) return;
  Click(WindowCentreOf(shown));
  // Forgetting the button makes one that stays on screen wait out the reaction time again, instead
  // of being pressed on every update.
  _seenButton.reset();
}

void AutoplayBot::StartTapping() {
  platform::Engine::Current().scriptedInput()->SetAutoTap(_tapRate, glm::vec2(platform::Screen::size()) * 0.5f);
}

void AutoplayBot::Click(glm::vec2 windowPoint) {
  // One finger: the fight's taps pause while it presses a button.
  platform::Engine::Current().scriptedInput()->SetAutoTap(0.0f, {});
  platform::Engine::Current().scriptedInput()->live().PointerDown(windowPoint);
  _pressPoint = windowPoint;
  // The next update lifts the finger at the same point, so down and up fall in separate updates.
  _releasePending = true;
}

void AutoplayBot::Report() {
  auto* money = Vantel::SceneLinkRegistrator::GetLink<Client::Money>();
  auto* enemy = Vantel::SceneLinkRegistrator::GetLink<Client::Characters::EnemyModel>();
  auto* player = Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
  std::printf("level %d: %s after %.1f s, money %d, rank %d, enemy speed %.2f, experience %d\n", _levelNumber,
              _outcome == Outcome::Win ? "win" : "loss", _fightLength, money ? money->amount() : 0,
              ShownRank(), enemy ? enemy->attackSpeed().value() : 0.0f,
              player ? player->openElementsExperience() : 0);
  std::fflush(stdout);
  // Keeps the same level from being reported again while later updates still wait for a new one.
  _outcome = Outcome::None;
  ++_played;
  // With `_levels` at 3, the engine quits once the third level's scene has gone, not when its
  // result appears.
  if (_levels > 0 && _played >= _levels) platform::Engine::Current().Quit();
}

}  // namespace content
