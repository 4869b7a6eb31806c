#include "ui/dressing/ui_character_part_slot_view.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine_calls.h"
#include "platform/time.h"

namespace Client::Ui {

namespace {

platform::ui::Text* LabelOfFirstChild(const platform::SceneObject* object) {
  if (!object || object->childCount() == 0) return nullptr;
  return object->child(0)->Get<platform::ui::Text>();
}

}  // namespace

void UiCharacterPartSlotView::LockWithMoneySlot::SetMoney(const std::string& text) {
  if (!_button) return;
  if (auto* label = LabelOfFirstChild(_button->sceneObject())) label->text = text;
}

platform::SceneObject* UiCharacterPartSlotView::card() const {
  return sceneObject()->childCount() > 0 ? sceneObject()->child(0) : nullptr;
}

void UiCharacterPartSlotView::SetState(State state) {
  _state = state;
  if (_unlockState) _unlockState->SetOn(state == State::Unlock);
  if (_lockWithLevelState) _lockWithLevelState->SetOn(state == State::LockWithLevel);
  if (_lockWithMoneySlot._panelObject) _lockWithMoneySlot._panelObject->SetOn(state == State::LockWithMoney);
}

void UiCharacterPartSlotView::UnlockState_SetModel(const platform::Template* model) {
  platform::SceneObject* parent = _modelParent.get();
  if (!parent) return;
  // Every model shown before goes: a second fill in the same frame would otherwise keep the
  // first one, whose destruction is still pending.
  for (int i = 0; i < parent->childCount(); ++i) platform::Destroy(parent->child(i));
  if (model) platform::Spawn(*model, parent);
}

void UiCharacterPartSlotView::SetBadge(int index, int value) {
  platform::SceneObject* cardObject = card();
  if (!cardObject || cardObject->childCount() < 2) return;
  platform::SceneObject* badges = cardObject->child(1);
  if (badges->childCount() <= index) return;
  platform::SceneObject* badge = badges->child(index);
  badge->SetOn(true);
  if (auto* label = LabelOfFirstChild(badge)) label->text = std::to_string(value);
}

void UiCharacterPartSlotView::UnlockState_SetHealthParameter(int value) { SetBadge(0, value); }

void UiCharacterPartSlotView::UnlockState_SetDamageParameter(int value) { SetBadge(1, value); }

void UiCharacterPartSlotView::UnlockState_SetName(const std::string& name) {
  if (_nameLabel) _nameLabel->text = name;
}

void UiCharacterPartSlotView::UnlockState_SetWorn(bool worn) {
  if (_wornMark) _wornMark->SetOn(worn);
}

void UiCharacterPartSlotView::UnlockState_SetSide(CharacterPartConfig::PartType type) {
  platform::ui::Text* label = _sideLabel.get();
  if (!label) return;
  using PartType = CharacterPartConfig::PartType;
  bool left = type == PartType::HandLeft || type == PartType::LegLeft;
  bool right = type == PartType::HandRight || type == PartType::LegRight;
  // Moved in whole: assigning the short literals trips a false alarm of the compiler's.
  label->text = std::string(left ? "L" : right ? "R" : "");
  // The label may sit on a backing of its own (its parent, under the card).
  platform::SceneObject* shown = label->sceneObject();
  if (shown->parent() && shown->parent() != card()) shown = shown->parent();
  shown->SetOn(left || right);
}

void UiCharacterPartSlotView::Wiggle() { _wiggle = kWiggleSeconds; }

// The shake turns the card rather than moving it: its place belongs to the dragger.
void UiCharacterPartSlotView::Update() {
  if (_wiggle <= 0.0f) return;
  _wiggle = std::max(0.0f, _wiggle - platform::GameTime::delta());
  float done = 1.0f - _wiggle / kWiggleSeconds;
  float degrees = _wiggle > 0.0f ? 9.0f * (1.0f - done) * std::sin(done * 6.0f * glm::pi<float>()) : 0.0f;
  if (platform::SceneObject* cardObject = card())
    cardObject->setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void UiCharacterPartSlotView::LockWithLevelState_SetLevel(const std::string& text) {
  if (auto* label = LabelOfFirstChild(_lockWithLevelState.get())) label->text = text;
}

}  // namespace Client::Ui
