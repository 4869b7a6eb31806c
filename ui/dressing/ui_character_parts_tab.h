#pragma once
// One tab of the dressing popup: a row of card slots as its slot tab model describes them.
// Open slots show the player's open elements of the tab's part types (the worn one of each
// type first, the rest shuffled), locked slots their level or price; a price button buys its
// slot. Cards dragged onto the hero are worn.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/character_part_config.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "ui/dressing/i_ui_model_dragged_drop_handler.h"

namespace Client {
class Money;
class TabModel;
namespace Services {
class IGameLevel;
}
namespace Players {
class CharacterPartModel;
class PlayerModel;
}  // namespace Players
namespace Characters {
class PlayerCharacter;
}
namespace Ui {
class UiCharacterPartSlotView;
}
}  // namespace Client

namespace Client::Controllers {

class UiCharacterPartsTab : public platform::Component, public IUiModelDraggedDropHandler {
 public:
  using PartType = CharacterPartConfig::PartType;

  // Authored.
  std::vector<PartType> _partTypes;
  platform::Ref<platform::SceneObject> _content;
  const platform::Template* _slotTemplate = nullptr;
  TabModel* _tabModel = nullptr;
  std::vector<const CharacterPartConfig*> _overrideParts;
  // The card model of a part's uiModel id (null: none), and the name a card shows.
  std::function<const platform::Template*(std::string_view uiModel)> _cardModels;
  std::function<std::string(const CharacterPartConfig&)> _cardTitle;
  // The drop zone's hint, which says why a drop changed nothing (optional).
  platform::Ref<platform::ui::Text> _dropHint;
  static constexpr const char* kAlreadyWorn = "Already worn";
  static constexpr float kAlreadyWornSeconds = 1.4f;

  // The scene object of slot i, or null.
  platform::SceneObject* GetSlot(int i) const;
  int slotCount() const { return static_cast<int>(_slotViews.size()); }
  // The card order, once the tab has been shown.
  const std::vector<Players::CharacterPartModel*>& partModels() const { return _partModels; }

  void OnSlotMoneyButtonClick(int id);

  void OnModelRectEnter(UiModelDragger* modelDragger) override;
  void OnModelRectExit(UiModelDragger* modelDragger) override;
  void OnDrop(UiModelDragger* modelDragger) override;

  // The card order for the player's open elements (built once, at the first enable).
  std::vector<Players::CharacterPartModel*> CreatePartsList() const;

 protected:
  void OnCreate() override;
  void OnTurnOn() override;
  void OnTurnOff() override;

 private:
  void Fill();
  void SlotsUiUpdate();
  // Marks the card of each part the hero wears.
  void ShowWorn();
  void ShowAlreadyWorn(const UiModelDragger* modelDragger);
  void RestoreDropHint();
  void OnPriceButton(const platform::Ref<Ui::UiCharacterPartSlotView>& view);
  // The dragged element, when it is one the player may wear now.
  Players::CharacterPartModel* WearableElement(const UiModelDragger* modelDragger) const;
  void SetOutline(const UiModelDragger* modelDragger, bool value);

  Characters::PlayerCharacter* _player = nullptr;
  Players::PlayerModel* _playerModel = nullptr;
  Money* _money = nullptr;
  Services::IGameLevel* _gameLevel = nullptr;
  bool _needFill = true;
  std::vector<Players::CharacterPartModel*> _partModels;
  std::vector<platform::Ref<Ui::UiCharacterPartSlotView>> _slotViews;
  std::string _dropHintText;  // what the hint says when it is not explaining a drop
};

}  // namespace Client::Controllers
