#pragma once
// One card slot of a dressing tab, in one of three states: the part card (its 3D model and
// health and damage badges), locked until a level ("5 LVL"), or locked behind a price.
//
// Layout the slot template provides: child 0 is the card (the unlock state itself, so a locked
// slot has no card to drag), holding the dragger; the card's child 1 is the badge panel with the
// health badge and the damage badge, each with its text label as child 0.
#include <string>

#include "model/character_part_config.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Client::Ui {

class UiCharacterPartSlotView : public platform::Component {
 public:
  enum class State { Unlock = 0, LockWithLevel = 1, LockWithMoney = 2 };

  struct LockWithMoneySlot {
    platform::Ref<platform::SceneObject> _panelObject;
    // Its child 0 carries the price label; it carries a ButtonInteractableController.
    platform::Ref<platform::ui::Button> _button;

    platform::SceneObject* panelObject() const { return _panelObject.get(); }
    platform::ui::Button* button() const { return _button.get(); }
    void SetMoney(const std::string& text);
  };

  // Authored.
  platform::Ref<platform::SceneObject> _unlockState;
  platform::Ref<platform::SceneObject> _lockWithLevelState;  // child 0 carries the level label
  platform::Ref<platform::SceneObject> _modelParent;
  platform::Ref<platform::ui::Text> _nameLabel;  // the set's name on the card, may be absent
  LockWithMoneySlot _lockWithMoneySlot;
  // Shown on the card of the part the hero wears; may be absent.
  platform::Ref<platform::SceneObject> _wornMark;
  // Which side a hand or leg card fits, "L" or "R"; hidden for the others; may be absent.
  platform::Ref<platform::ui::Text> _sideLabel;

  static constexpr float kWiggleSeconds = 0.45f;

  void SetState(State state);
  State state() const { return _state; }
  // Shows an instance of the template as the card's model (null: no model).
  void UnlockState_SetModel(const platform::Template* model);
  void UnlockState_SetHealthParameter(int value);
  void UnlockState_SetDamageParameter(int value);
  void UnlockState_SetName(const std::string& name);
  void UnlockState_SetWorn(bool worn);
  void UnlockState_SetSide(CharacterPartConfig::PartType type);
  // A short shake of the card: no, this one changes nothing.
  void Wiggle();
  bool wiggling() const { return _wiggle > 0.0f; }
  void LockWithLevelState_SetLevel(const std::string& text);
  LockWithMoneySlot& lockWithMoneySlot() { return _lockWithMoneySlot; }

  platform::SceneObject* card() const;

 protected:
  void Update() override;

 private:
  void SetBadge(int index, int value);

  State _state = State::Unlock;
  float _wiggle = 0.0f;  // seconds of shake left
};

}  // namespace Client::Ui
