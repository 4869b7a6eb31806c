/*
 * Opens a tab's slots by level and carries their open flags to and from stored settings. Flags are
 * matched to slots purely by position, so reordering the authored slots changes which slot a
 * stored flag belongs to.
 */
#include "model/tab_model.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/stored_records.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Client {

void TabModel::ApplyLevel(int levelNumber) {
  for (SlotModel& slot : _slotModels)
    if (!slot.NeedOpenWithMoney() && slot.CanOpenWithLevel(levelNumber)) slot.isOpen = true;
}

void TabModel::Load() {
  std::string problem;
  std::optional<std::vector<bool>> flags;
  // A key that was never stored leaves `problem` empty, so a first run closes the slots without a
  // warning.
  if (platform::Settings::Has(_saveKey))
    flags = StoredRecords::ReadTab(platform::Settings::ReadString(_saveKey, ""), &problem);
  if (!problem.empty()) platform::Log::Warning("TabModel.Load(BadRecord, Key=" + _saveKey + ", " + problem + ")");
  // No usable record: every slot closed. A shorter one leaves the slots past its end as they are.
  if (!flags) {
    for (SlotModel& slot : _slotModels) slot.isOpen = false;
    return;
  }
  // Flags beyond the last slot are ignored: with three slots, five flags set three and two flags
  // set the first two.
  size_t count = std::min(_slotModels.size(), flags->size());
  for (size_t i = 0; i < count; ++i) _slotModels[i].isOpen = (*flags)[i];
}

void TabModel::Save() {
  std::vector<bool> flags;
  flags.reserve(_slotModels.size());
  for (const SlotModel& slot : _slotModels) flags.push_back(slot.isOpen);
  platform::Settings::WriteString(_saveKey, StoredRecords::WriteTab(flags));
}

}  // namespace Client
