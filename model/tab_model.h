#pragma once
// The card slots of one dressing tab and which of them are open. A slot opens either by
// level (unlockMoney 0 or less) or by paying its price. Stored under the tab's own key as
// {"isOpenArray":[...]}.
#include <string>
#include <vector>

#include "platform/object.h"
#include "model/save.h"

namespace Client {

class TabModel : public platform::Object, public ISave {
 public:
  struct SlotModel {
    int unlockLevel = 0;
    int unlockMoney = 0;
    bool isOpen = false;  // run-time state, not authored

    bool CanOpenWithLevel(int levelNumber) const { return levelNumber >= unlockLevel; }
    bool NeedOpenWithMoney() const { return unlockMoney > 0; }
  };

  std::string _saveKey;
  std::vector<SlotModel> _slotModels;

  SlotModel& GetSlotModel(int i) { return _slotModels.at(static_cast<size_t>(i)); }
  int GetSlotModelsCount() const { return static_cast<int>(_slotModels.size()); }
  // Opens every level slot whose level is reached; never closes a slot or opens a money slot.
  void ApplyLevel(int levelNumber);

  // Restores the open flags; a stored record that is not what Save writes counts as absent
  // for what it lacks, with one warning.
  void Load() override;
  void Save() override;
};

}  // namespace Client
