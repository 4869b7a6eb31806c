#include "tools/autoplay.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/player_character.h"
#include "content/dressing/dressing_popup.h"
#include "content/level_scene.h"
#include "content/super_attack_buttons.h"
#include "framework/scene_link_registrator.h"
#include "model/enemy_model.h"
#include "model/player_model.h"
#include "model/stored_keys.h"
#include "platform/engine_calls.h"
#include "platform/scene.h"
#include "platform/input.h"
#include "platform/render/screen.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/ui_screen.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "ui/rating/rating.h"
#include "ui/buttons/button_interactable_controller.h"
#include "ui/dressing/ui_model_dragger.h"

namespace tools {

namespace LevelNames = content::LevelNames;
using content::kCraftYourHeroLabelName;
using content::kModelRectName;
using content::kSuperAttackButton;
using content::kSuperAttackLines;

namespace {

using platform::SceneObject;

// The rank the leaderboard shows: a player who never won stands at the first rank.
int ShownRank() {
  int stored = platform::Settings::ReadInt(Client::StoredKeys::kPlayerTop, 0);
  return stored == 0 ? Client::Rating::kFirstRank : stored;
}

// The first level's lesson shows its label on the dressing popup until the card is worn.
bool LessonShown(SceneObject* bar) {
  SceneObject* label = bar->Find(kCraftYourHeroLabelName);
  return label && label->activeInTree();
}

// What the bot reads off the screen every frame besides the buttons: the fight's screens and
// the super-attack button.
enum Sought : size_t { kSeesGameScreen, kSeesWinLabel, kSeesFailScreen, kSeesSuperAttackButton, kSoughtCount };
constexpr std::array<std::string_view, kSoughtCount> kSoughtNames{LevelNames::kGameScreen, LevelNames::kWinLabel,
                                                                  LevelNames::kFailScreen, kSuperAttackButton};

// One walk over the shown interface finds the sought names and every button a player may
// press to go on (shown, interactable, not optional), in the order they stand in it: the
// interface is deep, and a walk per name each frame cost more than the bot's whole play.
void LookOver(SceneObject* root, std::span<SceneObject*> found, std::vector<platform::ui::Button*>& buttons) {
  if (!root->activeInTree()) return;
  std::string_view name = root->name();
  for (size_t i = 0; i < kSoughtNames.size(); ++i)
    if (!found[i] && name == kSoughtNames[i]) found[i] = root;
  if (auto* button = root->Get<platform::ui::Button>();
      button && button->enabled() && button->interactable() && !button->optional)
    buttons.push_back(button);
  for (int i = 0; i < root->childCount(); ++i) LookOver(root->child(i), found, buttons);
}

// The centre of an interface object, in interface points, where it stands now (headless,
// nothing has laid the interface out since it last moved).
glm::vec2 InterfaceCentreOf(SceneObject* object) {
  platform::ui::Canvas::UpdateAllLayouts();
  auto* rect = object->Get<platform::ui::RectLayout>();
  glm::vec2 centre(0.0f);
  for (glm::vec2 corner : rect->GetInterfaceCorners()) centre += corner * 0.25f;
  return centre;
}

glm::vec2 WindowCentreOf(SceneObject* object) {
  return platform::ui::WindowPointFromInterface(InterfaceCentreOf(object));
}

// Whether a tap on the middle of the button reaches it, and not something in front of it.
bool Touchable(platform::ui::Button& button, std::vector<platform::ui::PointerHit>& hits) {
  auto* router = platform::ui::PointerRouter::current();
  SceneObject* object = button.sceneObject();
  if (!router || !object->Get<platform::ui::RectLayout>()) return false;
  router->HitTestAll(InterfaceCentreOf(object), hits);
  return !hits.empty() && platform::ui::events::FindHandlerObject<platform::ui::TapListener>(hits.front().object) == object;
}

}  // namespace

struct AutoplayBot::OnScreen {
  SceneObject* canvas = nullptr;
  std::array<SceneObject*, kSoughtCount> found{};
  std::vector<platform::ui::Button*>& buttons;  // the bot's own list, refilled every frame
  SceneObject* operator[](Sought sought) const { return found[sought]; }
};

AutoplayBot::OnScreen AutoplayBot::LookAtScreen() {
  OnScreen screen{.buttons = _buttons};
  screen.buttons.clear();
  screen.canvas = platform::ActiveScene()->Find(LevelNames::kCanvas);
  if (screen.canvas) LookOver(screen.canvas, screen.found, screen.buttons);
  return screen;
}

SceneObject* FindShown(SceneObject* root, std::string_view name) {
  if (!root->activeInTree()) return nullptr;
  if (root->name() == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (SceneObject* found = FindShown(root->child(i), name)) return found;
  return nullptr;
}

AutoplayBot* AutoplayBot::Start(int levels, float tapRate) {
  SceneObject* object = platform::CreateObject("AutoplayBot");
  platform::KeepAcrossScenes(object);
  auto* bot = object->Attach<AutoplayBot>();
  bot->_levels = levels;
  bot->_tapRate = tapRate;
  return bot;
}

void AutoplayBot::Update() {
  if (_releasePending) {
    platform::ScriptedInput* input = platform::Input::Scripted();
    input->live().PointerUp(_pressPoint);
    _releasePending = false;
    if (_fighting && _outcome == Outcome::None) StartTapping();
  }
  if (!_level) {
    // The level scene was replaced: the level just played is over.
    if (_outcome != Outcome::None) Report();
    WatchNewLevel();
    if (!_level) return;
  }
  WatchLobby();
  if (!_dressing.done()) return;
  OnScreen screen = LookAtScreen();
  WatchFight(screen);
  PressButtons(screen);
}

void AutoplayBot::WatchNewLevel() {
  platform::Scene* scene = platform::ActiveScene();
  SceneObject* level = scene ? scene->Find(LevelNames::kRoot) : nullptr;
  if (!level) return;
  _level.reset(level);
  auto* gameLevel = Vantel::SceneLinkRegistrator::GetLink<Client::IGameLevel>();
  _levelNumber = gameLevel ? gameLevel->currentNumber() : 1;
  _sceneName = scene->name();
  _fighting = false;
  _outcome = Outcome::None;
  _seenButton.reset();
  _dressed = false;
}

void AutoplayBot::WatchLobby() {
  if (_dressed || _releasePending) return;
  SceneObject* canvas = platform::ActiveScene()->Find(LevelNames::kCanvas);
  SceneObject* bar = canvas ? FindShown(canvas, "Tabs") : nullptr;
  if (!bar) return;
  _dressed = true;
  _dressing = StartRoutine(DressUp(platform::Ref<SceneObject>(bar)));
}

platform::Routine AutoplayBot::DressUp(platform::Ref<SceneObject> bar) {
  co_await platform::Wait::Seconds(_reactionTime);
  if (!bar) co_return;
  if (LessonShown(bar.get()))
    co_await FollowTutorial(bar);
  else
    co_await WearTheStrongest(bar);
}

// Like a new player: the tab the hand bounces on, then the first card onto the hero. A tap
// or a drag that did not take (another finger was still down) is tried again while the
// lesson still asks for it.
platform::Routine AutoplayBot::FollowTutorial(platform::Ref<SceneObject> bar) {
  constexpr int kTab = 3;
  const std::string tab = "Tab" + std::to_string(kTab);
  while (bar && LessonShown(bar.get())) {
    SceneObject* content = FindShown(bar.get(), tab) ? bar->Find(tab + "/Content") : nullptr;
    if (!content) {
      co_await ClickAndWait(bar->Find("TabButtons/TabButton" + std::to_string(kTab)));
      continue;
    }
    if (content->childCount() == 0) co_return;
    co_await DragAndWait(content->child(0), bar->Find(kModelRectName));
  }
}

// A money slot when the wallet allows, then per part type the open card with the most health
// and damage, dragged onto the hero unless it is worn already.
platform::Routine AutoplayBot::WearTheStrongest(platform::Ref<SceneObject> bar) {
  auto* player = Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
  SceneObject* buttons = bar->Find("TabButtons");
  for (int tab = 0; bar && player && buttons && tab < buttons->childCount(); ++tab) {
    co_await ClickAndWait(buttons->child(tab));
    SceneObject* content = bar ? bar->Find("Tab" + std::to_string(tab) + "/Content") : nullptr;
    if (!content) co_return;
    for (int i = 0; i < content->childCount(); ++i) {
      SceneObject* price = FindShown(content->child(i), "PriceButton");
      auto* look = price ? price->Get<Client::Ui::Controller::ButtonInteractableController>() : nullptr;
      if (!look || !look->shownAvailable()) continue;
      co_await ClickAndWait(price);
      break;
    }
    std::array<SceneObject*, Client::CharacterPartConfig::kPartTypeCount> best{};
    std::array<int, Client::CharacterPartConfig::kPartTypeCount> bestScore{};
    for (int i = 0; content && i < content->childCount(); ++i) {
      SceneObject* card = FindShown(content->child(i), "Card");
      auto* dragger = card ? card->Get<Client::Controllers::UiModelDragger>() : nullptr;
      const auto* part = dragger && dragger->attachedObject() ? dragger->attachedObject()->GetPartConfig() : nullptr;
      if (!part) continue;
      auto type = static_cast<size_t>(part->partType());
      int score = part->healthBuff() + part->damageBuff();
      if (best[type] && score <= bestScore[type]) continue;
      best[type] = card;
      bestScore[type] = score;
    }
    for (SceneObject* card : best) {
      if (!card || !bar) continue;
      auto* element = card->Get<Client::Controllers::UiModelDragger>()->attachedObject();
      if (player->dressedParts().Get(element->GetPartConfig()->partType()) == element) continue;
      co_await DragAndWait(card, bar->Find(kModelRectName));
    }
  }
}

platform::Routine AutoplayBot::ClickAndWait(SceneObject* object) {
  if (!object) co_return;
  platform::EventInput& live = platform::Input::Scripted()->live();
  glm::vec2 point = WindowCentreOf(object);
  live.PointerDown(point);
  co_await platform::Wait::NextFrame();
  live.PointerUp(point);
  co_await platform::Wait::Seconds(_reactionTime);
}

// Presses on the card, carries it over a third of a second to the hero and lets go there.
platform::Routine AutoplayBot::DragAndWait(SceneObject* from, SceneObject* to) {
  if (!from || !to) co_return;
  platform::EventInput& live = platform::Input::Scripted()->live();
  glm::vec2 start = WindowCentreOf(from);
  glm::vec2 end = WindowCentreOf(to);
  live.PointerDown(start);
  co_await platform::Wait::NextFrame();
  constexpr int kSteps = 20;
  for (int i = 1; i <= kSteps; ++i) {
    live.PointerMove(start + (end - start) * (static_cast<float>(i) / kSteps));
    co_await platform::Wait::NextFrame();
  }
  live.PointerUp(end);
  co_await platform::Wait::Seconds(_reactionTime);
}

void AutoplayBot::WatchFight(const OnScreen& screen) {
  if (!screen.canvas || _outcome != Outcome::None) return;
  platform::ScriptedInput* input = platform::Input::Scripted();
  if (!_fighting && screen[kSeesGameScreen]) {
    _fighting = true;
    _fightStart = platform::GameTime::now();
    _taps = _strikes = _superAttacks = 0;
    _enemyHealth = -1;
    _inSuperAttack = false;
    StartTapping();
    return;
  }
  if (!_fighting) return;
  CountFight();
  bool won = screen[kSeesWinLabel] != nullptr;
  if (!won && !screen[kSeesFailScreen]) return;
  _outcome = won ? Outcome::Win : Outcome::Loss;
  _fightLength = static_cast<float>(platform::GameTime::now() - _fightStart);
  input->SetAutoTap(0.0f, {});
}

void AutoplayBot::PressButtons(const OnScreen& screen) {
  if (!screen.canvas || _releasePending) return;
  // The first button on screen that a tap reaches; any screen's, so a new screen needs
  // nothing of the bot.
  SceneObject* shown = nullptr;
  for (platform::ui::Button* button : screen.buttons)
    if (Touchable(*button, _hits)) {
      shown = button->sceneObject();
      break;
    }
  // The super-attack button is worth pressing only while it shines: the gauge is full.
  SceneObject* superAttack = screen[kSeesSuperAttackButton];
  if (!shown && _fighting && superAttack && FindShown(superAttack, kSuperAttackLines)) shown = superAttack;
  auto* button = shown ? shown->Get<platform::ui::Button>() : nullptr;
  if (!button || !button->interactable()) {
    _seenButton.reset();
    return;
  }
  // A person needs a moment to see the button before pressing it.
  if (_seenButton.get() != shown) {
    _seenButton.reset(shown);
    _seenAt = platform::GameTime::now();
    return;
  }
  if (platform::GameTime::now() - _seenAt < _reactionTime) return;
  Click(WindowCentreOf(shown));
  _seenButton.reset();
}

void AutoplayBot::StartTapping() {
  platform::Input::Scripted()->SetAutoTap(_tapRate, glm::vec2(platform::Screen::size()) * 0.5f);
}

void AutoplayBot::Click(glm::vec2 windowPoint) {
  // One finger: the fight's taps pause while it presses a button.
  platform::Input::Scripted()->SetAutoTap(0.0f, {});
  platform::Input::Scripted()->live().PointerDown(windowPoint);
  _pressPoint = windowPoint;
  _releasePending = true;
}

// Watches the fight as a spectator would: taps made, blows the enemy took, super attacks.
void AutoplayBot::CountFight() {
  using Vantel::SceneLinkRegistrator;
  if (platform::Input::PointerPressed()) ++_taps;
  if (auto* enemy = SceneLinkRegistrator::GetLink<Client::Characters::EnemyCharacter>();
      enemy && enemy->_body.hasHealth()) {
    int health = enemy->_body.health().current();
    if (_enemyHealth >= 0 && health < _enemyHealth) ++_strikes;
    _enemyHealth = health;
  }
  if (auto* hero = SceneLinkRegistrator::GetLink<Client::Characters::PlayerCharacter>()) {
    bool inSuperAttack = hero->state() == Client::Characters::PlayerCharacter::State::SuperAttack;
    if (inSuperAttack && !_inSuperAttack) ++_superAttacks;
    _inSuperAttack = inSuperAttack;
  }
}

bool AutoplayBot::WriteRows(const std::string& path) {
  if (_rows) std::fclose(_rows);
  _rows = std::fopen(path.c_str(), "w");
  if (!_rows) return false;
  std::fprintf(_rows, "%s\n", kReportColumns);
  return true;
}

void AutoplayBot::OnTeardown() {
  if (_rows) std::fclose(_rows);
  _rows = nullptr;
}

void AutoplayBot::WriteRow() {
  if (!_rows) return;
  using Client::Players::CharacterParameter;
  auto* money = Vantel::SceneLinkRegistrator::GetLink<Client::Money>();
  auto* enemy = Vantel::SceneLinkRegistrator::GetLink<Client::Characters::EnemyModel>();
  auto* player = Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
  std::fprintf(_rows, "%g,%d,%s,%s,%.2f,%d,%d,%d,%d,%d,%d,%.3f,%d,%d\n", _tapRate, _levelNumber,
               _sceneName.c_str(), _outcome == Outcome::Win ? "win" : "loss", _fightLength, _taps,
               _strikes, _superAttacks, money ? money->amount() : 0, ShownRank(),
               player ? player->openElementsExperience() : 0, enemy ? enemy->attackSpeed().value() : 0.0f,
               player ? player->dressedParts().GetParameter(CharacterParameter::Health) : 0,
               player ? player->dressedParts().GetParameter(CharacterParameter::Damage) : 0);
  std::fflush(_rows);
}

void AutoplayBot::Report() {
  WriteRow();
  auto* money = Vantel::SceneLinkRegistrator::GetLink<Client::Money>();
  auto* enemy = Vantel::SceneLinkRegistrator::GetLink<Client::Characters::EnemyModel>();
  auto* player = Vantel::SceneLinkRegistrator::GetLink<Client::Players::PlayerModel>();
  std::printf(
      "level %d: %s after %.1f s, money %d, rank %d, enemy speed %.2f, experience %d, worn health %d, worn damage %d\n",
      _levelNumber, _outcome == Outcome::Win ? "win" : "loss", _fightLength, money ? money->amount() : 0, ShownRank(),
      enemy ? enemy->attackSpeed().value() : 0.0f, player ? player->openElementsExperience() : 0,
      player ? player->dressedParts().GetHealthAmount() : 0, player ? player->dressedParts().GetDamageAmount() : 0);
  std::fflush(stdout);
  _outcome = Outcome::None;
  ++_played;
  if (_levels > 0 && _played >= _levels) platform::Quit();
}

}  // namespace tools
