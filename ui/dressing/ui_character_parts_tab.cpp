/*
 * Fills a tab with card slots and carries out what the player does with them. The first turn on
 * builds an order of parts and one slot for each slot model; SlotsUiUpdate then sets each slot's
 * state and hands the open cards their parts. From there on the dragger links a card to its part:
 * ShowWorn, the outline and OnDrop all read the part from it. _slotViews and the tab model's slots
 * share one index, so both must keep the same order.
 */
#include "ui/dressing/ui_character_parts_tab.h"

#include <algorithm>

#include "battle/fighters/player_character.h"
#include "framework/list_extension.h"
#include "framework/shared_object.h"
#include "model/player_model.h"
#include "model/player_model_extension.h"
#include "model/tab_model.h"
#include "platform/engine_calls.h"
#include "services/init_service.h"
#include "services/level_loop_system.h"
#include "services/money.h"
#include "ui/buttons/button_interactable_controller.h"
#include "ui/dressing/ui_character_part_slot_view.h"
#include "ui/dressing/ui_model_dragger.h"

namespace Client::Controllers {

namespace {

using Players::CharacterPartModel;
using Ui::UiCharacterPartSlotView;

// At most this many cards of each part type enter the order.
constexpr int kMaxCardsPerType = 100;

}  // namespace

// The links are tested for null where they are used. Filling waits for the first turn on.
void UiCharacterPartsTab::OnCreate() {
  SharedObject& injector = SharedObject::Own(*this);
  _playerModel = injector.GetExternalLink<Players::PlayerModel>();
  _player = injector.GetExternalLink<Characters::PlayerCharacter>();
  _money = injector.GetExternalLink<Money>();
  _gameLevel = injector.GetExternalLink<Services::IGameLevel>();
  _needFill = true;
}

void UiCharacterPartsTab::OnTurnOn() {
  if (_playerModel) WhileOn(_playerModel->dressedParts().onUpdate.Listen(this, &UiCharacterPartsTab::ShowWorn));
  if (_needFill) {
    _needFill = false;
    Fill();
  }
  // Comes after Fill, because the marks are worked out from the parts attached to the slots'
  // draggers.
  ShowWorn();
}

// A tab closed during the notice gets its own hint back at once. If the delayed call still comes,
// it finds another text and changes nothing.
void UiCharacterPartsTab::OnTurnOff() { RestoreDropHint(); }

void UiCharacterPartsTab::ShowWorn() {
  if (!_playerModel) return;
  for (const auto& ref : _slotViews) {
    UiCharacterPartSlotView* view = ref.get();
    if (!view) continue;
    platform::SceneObject* card = view->card();
    auto* dragger = card ? card->Get<UiModelDragger>() : nullptr;
    CharacterPartModel* element = dragger ? dragger->attachedObject() : nullptr;
    const CharacterPartConfig* part = element ? element->GetPartConfig() : nullptr;
    // The same element has to be worn, not just one with an equal config. A slot without a part
    // gets its mark taken off.
    view->UnlockState_SetWorn(part && _playerModel->dressedParts().Get(part->partType()) == element);
  }
}

// modelDragger must not be null; OnDrop comes here only with one that has given it an element.
void UiCharacterPartsTab::ShowAlreadyWorn(const UiModelDragger* modelDragger) {
  for (const auto& ref : _slotViews)
    if (UiCharacterPartSlotView* view = ref.get(); view && view->card() == modelDragger->sceneObject()) view->Wiggle();
  platform::ui::Text* hint = _dropHint.get();
  if (!hint) return;
  // On a second drop during the notice the label holds the notice itself, and saving that would
  // lose the tab's own hint.
  if (hint->text != kAlreadyWorn) _dropHintText = hint->text;
  hint->text = kAlreadyWorn;
  // Cancelling the earlier call lets the notice stay for its full time after the latest drop.
  CancelCallLater("RestoreDropHint");
  CallLater("RestoreDropHint", kAlreadyWornSeconds, [this] { RestoreDropHint(); });
}

void UiCharacterPartsTab::RestoreDropHint() {
  platform::ui::Text* hint = _dropHint.get();
  if (hint && hint->text == kAlreadyWorn) hint->text = _dropHintText;
}

// Builds the order in which parts are dealt to the open slots: for each type the worn part and
// then the other open ones shuffled, with the types taking turns.
std::vector<CharacterPartModel*> UiCharacterPartsTab::CreatePartsList() const {
  std::vector<CharacterPartModel*> order;
  if (!_playerModel) return order;
  std::vector<CharacterPartModel*> open = _playerModel->GetOpenElementsInstance();
  std::vector<std::vector<CharacterPartModel*>> perType;
  perType.reserve(_partTypes.size());
  for (PartType type : _partTypes) {
    CharacterPartModel* worn = _playerModel->dressedParts().Get(type);
    const PartType only[] = {type};
    std::vector<CharacterPartModel*> list = Players::PlayerModelExtension::GetElementsWithPartTypeInstance(open, only);
    Vantel::ListExtension::Shuffle(list);
    // Taken out before it is put in front, so the worn part does not stand in its type's list
    // twice.
    if (auto it = std::find(list.begin(), list.end(), worn); it != list.end()) list.erase(it);
    list.insert(list.begin(), worn);
    perType.push_back(std::move(list));
  }
  // Takes one part of each type per pass: lists a0 a1 a2 and b0 b1 give a0 b0 a1 b1 a2. A list
  // that has run out is passed over.
  for (int pass = 0; pass < kMaxCardsPerType; ++pass)
    for (const auto& list : perType)
      if (pass < static_cast<int>(list.size())) order.push_back(list[static_cast<size_t>(pass)]);
  // Overrides replace the first entries rather than push them back, so the order keeps its length
  // and overrides beyond it are ignored.
  for (size_t k = 0; k < _overrideParts.size() && k < order.size(); ++k)
    order[k] = Players::PlayerModelExtension::FindModel(*_playerModel, _overrideParts[k]);
  return order;
}

void UiCharacterPartsTab::Fill() {
  _partModels = CreatePartsList();
  // The level is applied before the slots are made, so that SlotsUiUpdate below shows the states
  // that result from it.
  if (_tabModel && _gameLevel) _tabModel->ApplyLevel(_gameLevel->currentNumber());
  platform::SceneObject* content = _content.get();
  if (!content || !_slotTemplate || !_tabModel) return;
  // Counting upwards works because a destroyed child keeps its place until its pending destruction
  // is carried out.
  for (int i = 0; i < content->childCount(); ++i) platform::Destroy(content->child(i));
  _slotViews.clear();
  for (int i = 0; i < _tabModel->GetSlotModelsCount(); ++i) {
    platform::SceneObject* object = platform::Spawn(*_slotTemplate, content);
    object->setName(std::to_string(i));
    platform::Ref<UiCharacterPartSlotView> view(object->Get<UiCharacterPartSlotView>());
    // Stored even when null, so that the index still matches the tab model's slot.
    _slotViews.push_back(view);
    if (!view) continue;
    // The callback holds references and tests self first, since a press may come when the tab is
    // gone. It passes the view, and OnPriceButton finds the index.
    if (platform::ui::Button* button = view->lockWithMoneySlot().button())
      button->onClick.Subscribe([self = platform::Ref<UiCharacterPartsTab>(this), view] {
        if (self) self->OnPriceButton(view);
      });
  }
  SlotsUiUpdate();
}

platform::SceneObject* UiCharacterPartsTab::GetSlot(int i) const {
  if (i < 0 || i >= slotCount()) return nullptr;
  const auto& view = _slotViews[static_cast<size_t>(i)];
  return view ? view->sceneObject() : nullptr;
}

void UiCharacterPartsTab::OnPriceButton(const platform::Ref<UiCharacterPartSlotView>& view) {
  // The slot is where its view stands at the time of the press.
  for (size_t i = 0; i < _slotViews.size(); ++i)
    if (_slotViews[i] && _slotViews[i] == view) return OnSlotMoneyButtonClick(static_cast<int>(i));
}

void UiCharacterPartsTab::SlotsUiUpdate() {
  if (!_tabModel) return;
  // Counts open slots only, so locked ones use up no part. With slots 0, 1 and 3 open, slot 3
  // shows part 2; once slot 2 is bought, that one shows part 2 and slot 3 moves on to part 3. With
  // fewer parts than open slots the order starts again: of 5 parts, the sixth open slot shows part
  // 0.
  int n = 0;
  int count = std::min(_tabModel->GetSlotModelsCount(), slotCount());
  for (int i = 0; i < count; ++i) {
    UiCharacterPartSlotView* view = _slotViews[static_cast<size_t>(i)].get();
    if (!view) continue;
    const TabModel::SlotModel& slot = _tabModel->GetSlotModel(i);
    if (slot.isOpen) {
      view->SetState(UiCharacterPartSlotView::State::Unlock);
      // A tab with no open element of its types keeps its open slots empty.
      CharacterPartModel* element =
          _partModels.empty() ? nullptr : _partModels[static_cast<size_t>(n % static_cast<int>(_partModels.size()))];
      ++n;
      const CharacterPartConfig* part = element ? element->GetPartConfig() : nullptr;
      view->UnlockState_SetModel(part && _cardModels ? _cardModels(part->uiModel()) : nullptr);
      if (platform::SceneObject* card = view->card())
        if (auto* dragger = card->Get<UiModelDragger>()) dragger->setAttachedObject(element);
      if (!part) continue;
      if (part->damageBuff() > 0) view->UnlockState_SetDamageParameter(part->damageBuff());
      if (part->healthBuff() > 0) view->UnlockState_SetHealthParameter(part->healthBuff());
      if (_cardTitle) view->UnlockState_SetName(_cardTitle(*part));
      view->UnlockState_SetSide(part->partType());
    } else if (slot.unlockMoney <= 0) {
      view->SetState(UiCharacterPartSlotView::State::LockWithLevel);
      view->LockWithLevelState_SetLevel(std::to_string(slot.unlockLevel) + " LVL");
    } else {
      view->SetState(UiCharacterPartSlotView::State::LockWithMoney);
      view->lockWithMoneySlot().SetMoney(std::to_string(slot.unlockMoney));
      if (platform::ui::Button* button = view->lockWithMoneySlot().button())
        if (auto* interactable = button->sceneObject()->Get<Ui::Controller::ButtonInteractableController>())
          interactable->SetUseMoney(slot.unlockMoney);
    }
  }
}

void UiCharacterPartsTab::OnSlotMoneyButtonClick(int id) {
  if (!_tabModel || id < 0 || id >= _tabModel->GetSlotModelsCount()) return;
  // A reference into the tab model, so setting isOpen below changes the model itself and not a
  // copy.
  TabModel::SlotModel& slot = _tabModel->GetSlotModel(id);
  if (slot.isOpen || slot.unlockMoney <= 0) return;
  // Payment comes after the other reasons to refuse, so a slot already open is not charged again.
  if (!_money || !_money->TakeIfIsSufices(slot.unlockMoney)) return;
  slot.isOpen = true;
  // The coins paid and the slot they bought reach the disk together, at once.
  InitService::SaveProgress();
  SlotsUiUpdate();
  // The parts may have moved to other slots, so the worn marks are worked out again.
  ShowWorn();
}

// Returns the dragged element only if it may be worn. Open elements come first in the player
// model's indexes: with 12 open, index 11 passes and 12 gives null, as does a negative index.
CharacterPartModel* UiCharacterPartsTab::WearableElement(const UiModelDragger* modelDragger) const {
  CharacterPartModel* element = modelDragger ? modelDragger->attachedObject() : nullptr;
  if (!element || !element->GetPartConfig() || !_playerModel) return nullptr;
  int index = _playerModel->IndexOf(element);
  if (index < 0 || index >= _playerModel->openElementsCount()) return nullptr;
  return element;
}

// Outlines the place on the hero where the dragged part would go, by part type. Enter and exit
// call it as a pair, the second taking the outline off.
void UiCharacterPartsTab::SetOutline(const UiModelDragger* modelDragger, bool value) {
  CharacterPartModel* element = modelDragger ? modelDragger->attachedObject() : nullptr;
  if (!element || !element->GetPartConfig() || !_player) return;
  if (Characters::CharacterView* view = _player->GetCharacterView())
    view->SetPartOutline(element->GetPartConfig()->partType(), value);
}

void UiCharacterPartsTab::OnModelRectEnter(UiModelDragger* modelDragger) { SetOutline(modelDragger, true); }

void UiCharacterPartsTab::OnModelRectExit(UiModelDragger* modelDragger) { SetOutline(modelDragger, false); }

void UiCharacterPartsTab::OnDrop(UiModelDragger* modelDragger) {
  CharacterPartModel* element = WearableElement(modelDragger);
  if (!element || !_player) return;
  // Worn and shown already: the drop changes nothing the player could see.
  const CharacterPartConfig* part = element->GetPartConfig();
  Characters::CharacterView* look = _player->GetCharacterView();
  // Has to be worked out before SetPart, which changes what is compared here. A part that is worn
  // while the hero shows another one counts as a change; without a view only the worn part is
  // compared.
  bool unchanged = _playerModel && _playerModel->dressedParts().Get(part->partType()) == element &&
                   (!look || look->shownConfig(part->partType()) == part);
  _player->SetPart(element);
  if (unchanged) ShowAlreadyWorn(modelDragger);
}

}  // namespace Client::Controllers
