/*
 * Follows one fight frame by frame and turns what it sees into a pointing hand and, after a
 * defeat, one tip. Update picks the mode: a pause or the end of the battle hides the hand, while a
 * running battle goes to Watch, which counts taps and seconds and chooses the hint. Those counts
 * and the `_fullAtEnd` flag are what Tip later judges, so they are gathered on every level, though
 * hints belong to the first.
 */
#include "ui/tutorial/fight_coach.h"

#include "battle/fighters/enemy_character.h"
#include "battle/fighters/fighter_names.h"
#include "battle/fighters/player_character.h"
#include "framework/base_variables.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/rect_layout.h"
#include "services/level_loop_system.h"

namespace Client::Ui {

using SharedObjectNs::BaseVariables::IntVariable;

void FightCoach::OnCreate() {
  IInjector& injector = SharedObject::Nearest(*this);
  _hero = injector.GetExternalLink<Characters::PlayerCharacter>();
  _enemy = injector.GetExternalLink<Characters::EnemyCharacter>();
  _level = injector.GetExternalLink<Services::IGameLevel>();
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  if (_hero) {
    IInjector& hero = SharedObject::Own(*_hero);
    _energy = hero.GetInternalLink<IntVariable>(Links::kSuperAttackEnergy);
    _energyMax = hero.GetInternalLink<IntVariable>(Links::kSuperAttackEnergyMax);
  }
}

bool FightCoach::gaugeFull() const { return _energy && _energyMax && _energy->value >= _energyMax->value; }

void FightCoach::Update() {
  if (!_hero || !_enemy) return;
  float dt = platform::GameTime::delta();
  if (platform::GameTime::stopped()) {
    // Paused: the hand would stand over the pause's dialog.
    ShowHint(Hint::None);
  } else if (_hero->isBattle()) {
    Watch(dt);
  } else {
    ShowHint(Hint::None);
    // Once set, the flag stays set, so a gauge that empties between the hero's death and the
    // defeat screen still counts as full.
    if (_hero->IsDie() && _fightSeconds > 0.0f && !_tipWritten) _fullAtEnd = _fullAtEnd || gaugeFull();
  }
  platform::ui::Text* tip = _tipLabel.get();
  // The label lies on the defeat screen, so its becoming active is the sign of a loss, even when
  // the hero gave up alive.
  if (tip && !_tipWritten && tip->sceneObject()->activeInTree()) {
    // The defeat is shown: given up, or beaten.
    _fullAtEnd = _fullAtEnd || gaugeFull();
    tip->text = Tip();
    _tipWritten = true;
    platform::Log::Dev("FightCoach.Tip(" + tip->text + ", taps=" + std::to_string(_taps) + ", seconds=" +
                       std::to_string(_fightSeconds) + ")");
  }
}

void FightCoach::Watch(float dt) {
  _fightSeconds += dt;
  bool tap = platform::Input::PointerPressed();
  if (tap) {
    ++_taps;
    _tapped = true;
    _idle = 0.0f;
  } else {
    _idle += dt;
  }
  // Tip needs the taps and seconds of any level, so they are counted before this exit.
  if (!_level || _level->currentNumber() != 1) return;

  if (_hero->isSuperAttack()) _superLeft = 0.0f;
  // `_superShown` is never cleared here, so a gauge that fills a second time brings no second
  // pointer.
  if (!_superShown && gaugeFull() && !_hero->isSuperAttack()) {
    _superShown = true;
    _superLeft = kSuperPointerSeconds;
  }
  if (_superLeft > 0.0f) {
    // While this time runs, the SUPER! hint wins over the tap hint; starting the super attack cuts
    // it to zero above.
    _superLeft -= dt;
    ShowHint(Hint::Super);
  } else if (!tap && (!_tapped || _idle >= kIdleSeconds) && !_hero->isSuperAttack()) {
    ShowHint(Hint::Tap);
  } else {
    ShowHint(Hint::None);
  }
  // Placed anew each frame, because the hint may stay the same while the enemy moves.
  View::UiHelpPointer* hand = _hand.get();
  if (!hand) return;
  if (_hint == Hint::Tap) hand->SetPositionOfWorld(_enemy->sceneObject()->position() + glm::vec3(0.0f, kEnemyChest, 0.0f));
  if (_hint == Hint::Super)
    if (platform::SceneObject* button = _superButton.get())
      hand->SetPositionOfCanvas(glm::vec3(button->Get<platform::ui::RectLayout>()->position(), 0.0f));
}

void FightCoach::ShowHint(Hint hint) {
  if (hint == _hint) return;
  _hint = hint;
  View::UiHelpPointer* hand = _hand.get();
  if (!hand) return;
  hand->sceneObject()->SetOn(hint != Hint::None);
  if (hint != Hint::None) hand->SetState(View::UiHelpPointer::State::Bounce);
}

std::string FightCoach::Tip() const {
  // The order is the priority: an unused full gauge hides the other two reasons, and slow tapping
  // hides weak parts. 20 taps in 10 s make 2.0 a second, under 2.5, so the tip is to tap faster.
  if (_fullAtEnd) return kUseSuper;
  float rate = _fightSeconds > 0.0f ? static_cast<float>(_taps) / _fightSeconds : 0.0f;
  if (rate < kFewTapsPerSecond) return kTapFaster;
  // A fight's weight: how much each side can take, times how hard it hits.
  long long hero = static_cast<long long>(_hero->_body.health().max()) *
                   (_playerModel ? _playerModel->dressedParts().GetDamageAmount() : 0);
  // Widened before multiplying, so large figures don't overflow an int. A hero of 100 health and
  // 10 damage weighs 1000; an enemy of 150 and 8 weighs 1200, so stronger parts are advised. Equal
  // weights are not.
  long long enemy = static_cast<long long>(_enemy->_body.health().max()) * _enemy->damage();
  if (hero < enemy) return kStrongerParts;
  return kTapFaster;
}

}  // namespace Client::Ui
